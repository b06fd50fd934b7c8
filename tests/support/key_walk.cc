/*
 * Tests the keys front to back as substrings of the line, skipping empty texts, which find would
 * match in every line.
 */
#include "support/key_walk.h"

#include "knowledge/knowledge_base.h"

namespace zorva {

int firstKeyInByWalk(const std::vector<KeyNode>& keys, std::string_view line) {
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (!keys[i].text.empty() && line.find(keys[i].text.view()) != std::string_view::npos) return static_cast<int>(i);
  return -1;
}

}  // namespace zorva
