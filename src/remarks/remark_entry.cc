/*
 * Turns a remark entry into finished text: chooseRemark draws an index and passes that entry to
 * composeRemark, which copies it from left to right and fills in the marks. Inserted names and
 * words are not searched again, so a "[" in a name stays plain text.
 */
#include "remarks/remark_entry.h"

#include <string_view>

#include "common/random.h"

namespace zorva {

ShortText composeRemark(const RemarkEntry& entry, const ShortText& name, const ShortText& word) {
  constexpr std::string_view kNameMark = "[name]";
  constexpr std::string_view kWordMark = "[word]";
  ShortText text;
  std::string_view rest = entry.text;
  while (!rest.empty()) {
    const std::size_t mark = rest.find('[');
    text += rest.substr(0, mark);
    if (mark == std::string_view::npos) break;
    rest.remove_prefix(mark);
    if (rest.starts_with(kNameMark)) {
      text += name.view();
      rest.remove_prefix(kNameMark.size());
    } else if (rest.starts_with(kWordMark)) {
      text += word.view();
      rest.remove_prefix(kWordMark.size());
    } else {
      // A "[" that opens neither mark is copied alone; taking it off rest keeps the loop moving.
      text += rest.substr(0, 1);
      rest.remove_prefix(1);
    }
  }
  return text;
}

ShortText chooseRemark(std::span<const RemarkEntry> family, Random& random, const ShortText& name,
                       const ShortText& word) {
  const int count = static_cast<int>(family.size());
  const int draw = random.random(count);
  // A source that answers outside 0..N-1 must not read past the list.
  if (draw < 0 || draw >= count) return ShortText();
  return composeRemark(family[draw], name, word);
}

}  // namespace zorva
