/*
 * Both overloads end in the same wait for a key: the vector form only builds views and passes them
 * to the span form with no key prompt.
 */
#include "speech/notice.h"

#include "console/console.h"
#include "console/key_wait.h"

namespace zorva {

int showNotice(Console& console, std::span<const std::string_view> lines, std::string_view keyPrompt) {
  for (std::string_view line : lines) {
    console.writeText(line);
    console.newLine();
  }
  if (!keyPrompt.empty()) {
    console.setTextColor(kWhite);
    console.writeText(keyPrompt);
  }
  return takeKey(console);
}

int showNotice(Console& console, const std::vector<std::string>& lines) {
  // These views borrow the caller's strings, so nothing is copied.
  const std::vector<std::string_view> views(lines.begin(), lines.end());
  return showNotice(console, views);
}

}  // namespace zorva
