#pragma once

#include <string_view>
#include <vector>

namespace zorva {

struct KeyNode;

// The reference answer for the key index: the plain walk over the keys in
// list order. Position (from 0) of the first non-empty key that occurs in
// line; -1 when none.
int firstKeyInByWalk(const std::vector<KeyNode>& keys, std::string_view line);

}  // namespace zorva
