#pragma once

#include <string>
#include <vector>

#include "common/fixed_system_info.h"
#include "common/outside.h"
#include "common/stepping_clock.h"
#include "console/scripted_console.h"
#include "platform/posix_files.h"
#include "support/scripted_random.h"

namespace zorva {

// The outside world on fakes, for fixtures that derive from it: virtual time
// from 21 May 2000, a scripted console and random source, fixed figures.
struct FakeOutside {
  SteppingClock clock{DateTime{2000, 5, 21}};
  ScriptedConsole console{clock};
  ScriptedRandom random;
  FixedSystemInfo system;
  PosixFiles files;
  Outside outside{console, clock, random, system, files};
};

// Lines as the bytes of a data file: each ended by CR LF.
inline std::string crlf(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

}  // namespace zorva
