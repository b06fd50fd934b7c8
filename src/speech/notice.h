#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zorva {

class Console;

// A notice from the cursor: each line followed by a new line, then the key
// prompt (in white, the cursor left after it) when there is one, then a wait
// for a key, which is taken whole. Gives the key's character.
int showNotice(Console& console, std::span<const std::string_view> lines, std::string_view keyPrompt = {});
int showNotice(Console& console, const std::vector<std::string>& lines);

}  // namespace zorva
