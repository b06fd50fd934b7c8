#include "common/short_text.h"

#include <algorithm>
#include <ostream>

namespace zorva {

namespace {

std::uint8_t checkedCapacity(int capacity) {
  return static_cast<std::uint8_t>(std::clamp(capacity, 1, ShortText::kMaxCapacity));
}

}  // namespace

ShortText::ShortText(int capacity) : capacity_(checkedCapacity(capacity)) {}

ShortText::ShortText(int capacity, std::string_view text)
    : text_(text.substr(0, std::min<std::size_t>(text.size(), checkedCapacity(capacity)))),
      capacity_(checkedCapacity(capacity)) {}

ShortText& ShortText::operator=(const ShortText& other) {
  if (this != &other) *this = other.view();
  return *this;
}

ShortText& ShortText::operator=(std::string_view text) {
  text_.assign(text.substr(0, std::min<std::size_t>(text.size(), capacity_)));
  return *this;
}

unsigned char ShortText::at(int position) const {
  if (position < 1 || position > length()) return 0;
  return static_cast<unsigned char>(text_[position - 1]);
}

void ShortText::set(int position, unsigned char c) {
  if (position < 1 || position > length()) return;
  text_[position - 1] = static_cast<char>(c);
}

ShortText ShortText::copy(int position, int count) const {
  if (position < 1) position = 1;
  if (position > length() || count <= 0) return ShortText();
  return ShortText(std::string_view(text_).substr(position - 1, count));
}

int ShortText::find(std::string_view text, int from) const {
  if (text.empty() || from > length()) return 0;
  if (from < 1) from = 1;
  // Most search texts open with a space: a place is compared in full only
  // when its first two characters match, not at every space.
  const std::string_view own(text_);
  for (std::size_t at = own.find(text[0], from - 1); at != std::string_view::npos && at + text.size() <= own.size();
       at = own.find(text[0], at + 1)) {
    if ((text.size() == 1 || own[at + 1] == text[1]) && own.substr(at, text.size()) == text)
      return static_cast<int>(at) + 1;
  }
  return 0;
}

void ShortText::insert(std::string_view text, int position) {
  if (position < 1) position = 1;
  if (position > length() + 1) position = length() + 1;
  text_.insert(position - 1, text);
  cut();
}

void ShortText::erase(int position, int count) {
  if (position < 1 || position > length() || count <= 0) return;
  text_.erase(position - 1, count);
}

void ShortText::append(std::string_view text) {
  text_.append(text.substr(0, std::min<std::size_t>(text.size(), capacity_ - text_.size())));
}

void ShortText::append(unsigned char c) {
  if (length() < capacity_) text_.push_back(static_cast<char>(c));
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
