// Any keys and any lines: the key index must name the same key as the plain
// walk in list order. The input is lines; those before the first empty line
// are keys, the rest are searched, each also framed in spaces.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "knowledge/key_index.h"
#include "knowledge/knowledge_base.h"
#include "support/key_walk.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace zorva;
  std::string_view input(reinterpret_cast<const char*>(bytes), size);
  std::vector<KeyNode> keys;
  bool readingKeys = true;
  std::vector<std::string> lines;
  while (!input.empty()) {
    const std::size_t end = std::min(input.find('\n'), input.size());
    const std::string_view line = input.substr(0, end);
    input.remove_prefix(std::min(end + 1, input.size()));
    if (readingKeys && line.empty()) {
      readingKeys = false;
    } else if (readingKeys) {
      keys.emplace_back();
      keys.back().text = line;  // cut at 40 characters, as a key is
    } else {
      lines.emplace_back(line);
      lines.push_back(" " + std::string(line) + " ");
    }
  }
  const KeyIndex index(keys);
  for (const std::string& line : lines)
    require(index.firstKeyIn(line) == firstKeyInByWalk(keys, line), "the index answers as the walk");
  return 0;
}
