#pragma once

namespace zorva {

class Console;
class Clock;
class Files;
class Random;
class SystemInfo;

// The seams main builds and hands down: everything outside the program.
// The speaker sits behind the console's toneOn/toneOff.
struct Outside {
  Console& console;
  Clock& clock;
  Random& random;
  SystemInfo& system;
  Files& files;
};

}  // namespace zorva
