/*
 * Checks the three texts a RuntimeError gives: its line, the reason and the advice. Each case
 * builds an error from a code and a place, some with advice of their own or a system error number,
 * and the loop compares all three texts.
 */
#include "common/runtime_error.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace zorva {
namespace {

TEST(RuntimeErrorTest, SaysWhyAndWhatToDo) {
  using Code = RuntimeErrorCode;
  // The two AccessDenied cases have the same code and error number and no advice of their own.
  // Just the place differs, so the advice has to follow from it: one tells of the right to write,
  // the other of the right to read.
  const struct {
    RuntimeError error;
    const char* line;
    const char* reason;
    const char* advice;
  } cases[] = {
      {RuntimeError(Code::AccessDenied, "creating ZORVHST.DAT in /home/dan/HISTORY", {}, EACCES),
       "Runtime error 005 at creating ZORVHST.DAT in /home/dan/HISTORY.", "Permission denied",
       "Start QMX-Zorva in a folder you may write in, or give yourself the right to write in this one."},
      {RuntimeError(Code::AccessDenied, "reading ZORVA.DAT in /srv", {}, EACCES), "Runtime error 005 at reading "
       "ZORVA.DAT in /srv.", "Permission denied",
       "Give yourself the right to read it (ls -l shows who may), then start QMX-Zorva again."},
      {RuntimeError(Code::DiskWriteError, "writing LOG00001.LOG in /home/dan/HISTORY", {}, ENOSPC),
       "Runtime error 101 at writing LOG00001.LOG in /home/dan/HISTORY.", "No space left on device",
       "Make room on the disk, then start QMX-Zorva again."},
      // Without the system's own word: the one it has for the case, or none.
      {RuntimeError(Code::FileNotFound, "ZORVA.DAT in /home/dan", "Name the folder."),
       "Runtime error 002 at ZORVA.DAT in /home/dan.", "No such file or directory", "Name the folder."},
      {RuntimeError(Code::DiskReadError, "reading ZORVA.DAT in /srv"), "Runtime error 100 at reading ZORVA.DAT in "
       "/srv.", "", "Check the disk, or put a fresh copy of the file in its place."},
      {RuntimeError(Code::MemoryExhausted, "main"), "Runtime error 203 at main.", "Cannot allocate memory",
       "Close other programs to free memory, then start QMX-Zorva again."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.error.line(), c.line);
    // The expected reasons are in glibc's English wording; another C library may word the same
    // error differently.
    EXPECT_EQ(c.error.reason(), c.reason) << c.line;
    EXPECT_EQ(c.error.advice(), c.advice) << c.line;
  }
}

}  // namespace
}  // namespace zorva
