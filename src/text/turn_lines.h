#pragma once

#include <array>

#include "common/short_text.h"

namespace zorva {

inline constexpr int kRawLineSize = 256;

// The patient's line as typed, followed by zero bytes.
using RawLine = std::array<unsigned char, kRawLineSize>;

// The forms of the turn's line, from the keys typed to the line the key
// search reads.
struct TurnLines {
  RawLine rawLine{};
  ShortText patientLine{255};
  ShortText previousLine{255};
  ShortText fullLine{255};
};

}  // namespace zorva
