#pragma once

#include <cstdint>
#include <functional>

namespace zorva {

// Runs body in a child process whose files cannot grow beyond limit bytes,
// as on a disk that fills up there: a write past it is cut short and then
// fails (SIGXFSZ is ignored, so the write reports it). The child's exit code:
// 0 when body returned, the error number of a RuntimeError it threw, 99 for
// any other exception.
int runWithFileSizeLimit(std::uintmax_t limit, const std::function<void()>& body);

}  // namespace zorva
