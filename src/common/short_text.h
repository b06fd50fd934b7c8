#pragma once

#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

namespace zorva {

// A byte-counted text that holds at most capacity() characters (1 to 255);
// whatever would go past the capacity is dropped without a word. Positions
// start at 1, and find() gives 0 for a text that is not there. Assigning one
// ShortText to another keeps the capacity of the one assigned to, as a
// fixed-size string variable does; copying constructs the same capacity.
class ShortText {
 public:
  static constexpr int kMaxCapacity = 255;

  ShortText() : capacity_(kMaxCapacity) {}
  explicit ShortText(int capacity);
  ShortText(int capacity, std::string_view text);
  ShortText(std::string_view text) : ShortText(kMaxCapacity, text) {}  // NOLINT: texts read as ShortText
  ShortText(const char* text) : ShortText(std::string_view(text)) {}   // NOLINT
  ShortText(const ShortText& other) = default;
  ShortText(ShortText&& other) noexcept = default;
  ShortText& operator=(const ShortText& other);
  ShortText& operator=(ShortText&& other) noexcept;
  ShortText& operator=(std::string_view text);
  ShortText& operator=(const char* text) { return *this = std::string_view(text); }

  int capacity() const { return capacity_; }
  int length() const { return static_cast<int>(text_.size()); }
  bool empty() const { return text_.empty(); }
  std::string_view view() const { return text_; }
  const std::string& str() const { return text_; }

  // The character at a 1-based position; 0 outside 1..length().
  unsigned char at(int position) const {
    return position < 1 || position > length() ? 0 : static_cast<unsigned char>(text_[position - 1]);
  }
  // Replaces the character at a 1-based position; nothing outside 1..length().
  void set(int position, unsigned char c) {
    if (position >= 1 && position <= length()) text_[position - 1] = static_cast<char>(c);
  }
  // The characters themselves, to change in place; the length stays.
  std::span<char> chars() { return {text_.data(), text_.size()}; }

  // count characters from position; empty when position is past the end,
  // fewer when the text ends first. The copy has the full capacity 255.
  ShortText copy(int position, int count) const;
  // Position of the first occurrence of text, searching from position from
  // (1-based), case-sensitive; 0 when absent. An empty text is never found.
  int find(std::string_view text, int from = 1) const;
  bool contains(std::string_view text) const { return find(text) > 0; }
  // Inserts text before position (1 puts it in front; past the end appends),
  // then cuts to the capacity.
  void insert(std::string_view text, int position);
  // Deletes count characters from position; nothing when position is outside
  // 1..length(); fewer when the text ends first.
  void erase(int position, int count);
  void append(std::string_view text);
  void append(unsigned char c) {
    if (length() < capacity_) text_.push_back(static_cast<char>(c));
  }
  ShortText& operator+=(std::string_view text) {
    append(text);
    return *this;
  }
  void clear() { text_.clear(); }

  friend bool operator==(const ShortText& a, const ShortText& b) { return a.text_ == b.text_; }
  friend bool operator==(const ShortText& a, std::string_view b) { return a.text_ == b; }
  friend bool operator==(const ShortText& a, const char* b) { return a.text_ == b; }

 private:
  void cut();

  std::string text_;
  std::uint8_t capacity_;
};

// Writes the text as it stands (test failure messages).
std::ostream& operator<<(std::ostream& out, const ShortText& text);

// Concatenation; the result has the full capacity 255.
ShortText operator+(const ShortText& a, std::string_view b);

}  // namespace zorva
