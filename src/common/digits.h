#pragma once

#include <string>

namespace zorva {

// Numbers written out as the records and file names show them, without
// the C library's formatted printing.

// value in decimal, with zeros in front up to width characters, a minus
// sign counted among them: 7 in 3 is "007", -7 in 3 is "-07", 1234 in 3 is
// "1234".
std::string zeroPadded(long long value, int width);

// value in hexadecimal capitals, with zeros in front up to width digits:
// 0xBEEF in 8 is "0000BEEF".
std::string hexPadded(unsigned long long value, int width);

}  // namespace zorva
