#pragma once

namespace zorva {

// Conversations are private: a crash of the program must not leave them in
// a core file. Turns core dumps off for this process (its core size limit
// 0, and not dumpable, which also keeps a core handler from collecting it).
// Returns false when the system refused either.
bool turnOffCoreDumps();

}  // namespace zorva
