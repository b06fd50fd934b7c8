#include "common/digits.h"

namespace zorva {
namespace {

// The digits of value in base, zeros in front up to width.
std::string digitsOf(unsigned long long value, unsigned base, int width) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  char text[64];
  int at = sizeof text;
  do {
    text[--at] = kDigits[value % base];
    value /= base;
  } while (value != 0);
  while (at > 0 && static_cast<int>(sizeof text) - at < width) text[--at] = '0';
  return std::string(text + at, sizeof text - at);
}

}  // namespace

std::string zeroPadded(long long value, int width) {
  if (value >= 0) return digitsOf(static_cast<unsigned long long>(value), 10, width);
  // The magnitude in unsigned arithmetic: the most negative value has none
  // of its own.
  return "-" + digitsOf(0ULL - static_cast<unsigned long long>(value), 10, width - 1);
}

std::string hexPadded(unsigned long long value, int width) { return digitsOf(value, 16, width); }

}  // namespace zorva
