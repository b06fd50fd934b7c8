#include "platform/web_system_info.h"

#include <emscripten.h>
#include <emscripten/heap.h>
#include <malloc.h>
#include <unistd.h>

namespace zorva {

namespace {

// What navigator.storage.estimate() said before the program started; -1
// when the browser did not say.
EM_JS(double, pageFreeStorage, (), { return Module.zorvaPage.freeStorage; });

}  // namespace

std::int64_t WebSystemInfo::largestFreeBlock() const {
  const auto top = reinterpret_cast<std::uintptr_t>(sbrk(0));
  return static_cast<std::int64_t>(emscripten_get_heap_max()) - static_cast<std::int64_t>(top);
}

std::int64_t WebSystemInfo::freeHeap() const {
  const struct mallinfo info = mallinfo();
  return largestFreeBlock() + info.fordblks;
}

std::int64_t WebSystemInfo::freeDiskBytes() const {
  const double bytes = pageFreeStorage();
  return bytes >= 0 ? static_cast<std::int64_t>(bytes) : -1;
}

}  // namespace zorva
