#pragma once

#include <string_view>

namespace zorva {

// The version text; start-up derives versionMajor (its first character) and
// versionMinor (its characters 3 and 4) from it.
inline constexpr std::string_view kVersionText = "3.86";

}  // namespace zorva
