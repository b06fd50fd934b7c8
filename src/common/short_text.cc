/*
 * Keeps a text within its capacity by cutting whatever is put in. Constructors, view assignment
 * and append() shorten the incoming text first, while insert() and move assignment change the text
 * and then call cut(). Positions are checked or moved into range before the 1 is taken off for the
 * 0-based string underneath.
 */
#include "common/short_text.h"

#include <algorithm>
#include <cstring>
#include <ostream>

namespace zorva {

namespace {

// Clamping comes before the cast, which would otherwise wrap: 300 gives 255, not 44, and 0 gives
// 1.
std::uint8_t checkedCapacity(int capacity) {
  return static_cast<std::uint8_t>(std::clamp(capacity, 1, ShortText::kMaxCapacity));
}

}  // namespace

ShortText::ShortText(int capacity) : capacity_(checkedCapacity(capacity)) {}

// The capacity is worked out twice because text_ is declared, and so initialised, before
// capacity_.
ShortText::ShortText(int capacity, std::string_view text)
    : text_(text.substr(0, std::min<std::size_t>(text.size(), checkedCapacity(capacity)))),
      capacity_(checkedCapacity(capacity)) {}

ShortText& ShortText::operator=(const ShortText& other) {
  if (this != &other) *this = other.view();
  return *this;
}

ShortText& ShortText::operator=(ShortText&& other) noexcept {
  if (this != &other) {
    text_.swap(other.text_);
    cut();
  }
  return *this;
}

ShortText& ShortText::operator=(std::string_view text) {
  text_.assign(text.substr(0, std::min<std::size_t>(text.size(), capacity_)));
  return *this;
}

ShortText ShortText::copy(int position, int count) const {
  if (position < 1) position = 1;
  // A start past the end would make substr throw, and a negative count would turn into a huge
  // unsigned one.
  if (position > length() || count <= 0) return ShortText();
  return ShortText(std::string_view(text_).substr(position - 1, count));
}

int ShortText::find(std::string_view text, int from) const {
  if (text.empty() || from > length()) return 0;
  if (from < 1) from = 1;
  // From here on the search has at least one possible starting place, so last never lies before
  // the first start.
  if (text.size() > text_.size() - (from - 1)) return 0;
  const char* const begin = text_.data();
  const std::size_t rest = text_.size() - (from - 1);
  if (text.size() == 1) {  // a mark: one look
    const auto* found = static_cast<const char*>(std::memchr(begin + (from - 1), text[0], rest));
    return found == nullptr ? 0 : static_cast<int>(found - begin) + 1;
  }
  // Most texts searched for begin with a space, and a space is what a text
  // holds most: look for the first other character instead, then compare,
  // the last character first.
  const std::size_t lead = std::min(text.find_first_not_of(' '), text.size() - 1);
  const std::size_t end = text.size() - 1;
  const char* const last = begin + text_.size() - text.size();  // the last place it can start
  for (const char* start = begin + (from - 1); start <= last;) {
    // Searching " AB" in "X AB", lead is 1 and last is offset 1: two bytes are scanned, A is found
    // at offset 2, and the start is offset 1, position 2.
    const auto* candidate = static_cast<const char*>(
        std::memchr(start + lead, text[lead], static_cast<std::size_t>(last - start) + 1));
    if (candidate == nullptr) return 0;
    start = candidate - lead;
    if (start[end] == text[end] && std::memcmp(start, text.data(), end) == 0)
      return static_cast<int>(start - begin) + 1;
    ++start;
  }
  return 0;
}

void ShortText::insert(std::string_view text, int position) {
  if (position < 1) position = 1;
  if (position > length() + 1) position = length() + 1;
  text_.insert(position - 1, text);
  // The tail gives way, not the inserted text: "X" put at 2 into a full "ABCDE" of capacity 5
  // leaves "AXBCD".
  cut();
}

void ShortText::erase(int position, int count) {
  if (position < 1 || position > length() || count <= 0) return;
  text_.erase(position - 1, count);
}

void ShortText::append(std::string_view text) {
  text_.append(text.substr(0, std::min<std::size_t>(text.size(), capacity_ - text_.size())));
}

void ShortText::cut() {
  if (text_.size() > capacity_) text_.resize(capacity_);
}

std::ostream& operator<<(std::ostream& out, const ShortText& text) { return out << '"' << text.view() << '"'; }

ShortText operator+(const ShortText& a, std::string_view b) {
  ShortText result(ShortText::kMaxCapacity, a.view());
  result.append(b);
  return result;
}

}  // namespace zorva
