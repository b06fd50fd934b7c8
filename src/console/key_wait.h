#pragma once

namespace zorva {

class Console;

// Waits for a key and takes it whole: for a key with no character the scan
// code after its zero goes too, so that nothing of it reaches the next wait.
// Gives the key's character, 0 for a cursor or function key.
int takeKey(Console& console);

}  // namespace zorva
