/*
 * Reads one key press, which may take two nextKey calls.
 */
#include "console/key_wait.h"

#include "console/console.h"

namespace zorva {

int takeKey(Console& console) {
  const int key = console.nextKey();
  if (key == 0) console.nextKey();
  return key;
}

}  // namespace zorva
