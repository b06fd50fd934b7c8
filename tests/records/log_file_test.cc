/*
 * Checks what a log file holds when writing goes wrong, and how the failure is reported. The
 * fixture tests work through a folder on disk, and one of them kills a forked child in
 * mid-conversation. The fault tests put MemoryFiles underneath instead, which can run out of room,
 * hold links and fail a chosen call. In both groups createNew comes first and must succeed before
 * a line is written, and the bytes left behind are then compared whole.
 */
#include "records/log_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "common/memory_files.h"
#include "common/runtime_error.h"
#include "records/history_index.h"
#include "records/log_lines.h"
#include "speech/line_editor.h"
#include "speech/say.h"
#include "support/speech_fixture.h"

namespace zorva {
namespace {

class LogFileTest : public SpeechFixture {};

TEST_F(LogFileTest, AFailureNamesTheLogAndWhatWasDoneWithIt) {
  LogFile log;
  // A missing folder raises an error, whereas a file that already exists makes createNew return
  // false, as NeverOpensAnExistingFile shows. Callers have to handle both.
  try {
    (void)log.createNew(files, folder.file("gone/LOG00001.LOG"));
    FAIL() << "no error";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.line(), "Runtime error 002 at creating LOG00001.LOG in " + folder.file("gone") + ".");
  }
}

// A conversation killed while the patient is typing: everything said and
// typed before the kill is in the log, and the index is whole.
TEST_F(LogFileTest, AKilledConversationKeepsEveryLine) {
  // The pipe has to exist before the fork so that both processes inherit it. It is the child's one
  // way to say that it has reached the half-typed line.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(ready[0]);
    try {
      random.byDefault(7);
      // The patient stops typing half-way: tell the parent, then wait for the end.
      screen.setIdle([&](ScriptedConsole&) {
        (void)!write(ready[1], "k", 1);
        // pause() returns after a handled signal, so it is looped. The callback never returns,
        // which keeps the child inside readPatientLine until SIGKILL ends it with no destructor or
        // flush run.
        for (;;) pause();
      });
      // _exit leaves without running the test framework's exit handlers inherited from the parent.
      // Status 2 tells a failed start from the 1 below.
      if (startConversationLog(state.log, state.currentDirectory, outside) != LogStart::Opened) _exit(2);
      logPatientRecord(state.log, state.patientName);
      say(ShortText(" HELLO, DAN. HOW ARE YOU?"), state.voice(), outside);
      screen.typeKeys("Not so well.\r");
      readPatientLine(state.lines.rawLine, state.log, outside);
      say(ShortText(" WHY NOT SO WELL?"), state.voice(), outside);
      // There is no Return here, so the line stays unfinished, the idle callback runs, and
      // "Because" must not appear in the log.
      screen.typeKeys("Because");
      readPatientLine(state.lines.rawLine, state.log, outside);
    } catch (...) {
    }
    // Reached after an exception or if the second read returns. The exit closes the child's end of
    // the pipe, and the parent's read then gives 0 instead of a byte.
    _exit(1);
  }
  // The parent must drop its own write end, or read() would wait forever if the child died without
  // writing.
  close(ready[1]);
  char signal = 0;
  const bool childReady = read(ready[0], &signal, 1) == 1;
  close(ready[0]);
  // Killing and reaping come before the check of childReady, so a child that ended early is
  // collected too and its status can be shown.
  kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(childReady) << "the child ended early with status " << status;
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

  // The text said starts with a space, which becomes the one after the colon, and "Dan" is padded
  // to the width of "Zorva".
  EXPECT_EQ(folder.read("HISTORY/LOG00001.LOG"),
            "QMX-Zorva V3.86 log file #1.\r\n"
            "Starting time: 5-Jun-2000, 9:07:03.\r\n"
            "\r\n"
            "Patient: DAN.\r\n"
            "\r\n"
            "Zorva: HELLO, DAN. HOW ARE YOU?\r\n"
            "Dan  : Not so well.\r\n"
            "Zorva: WHY NOT SO WELL?\r\n");
  // The index already names the next log, LOG00002, while log 1 is still in use, so a kill does
  // not lead to the same number again.
  EXPECT_EQ(folder.read("HISTORY/ZORVHST.DAT"),
            "LOG00002\r\n# Do not delete this file, QMX-Zorva will not function properly.\r\n");
  EXPECT_FALSE(folder.exists("HISTORY/ZORVHST.TMP"));
}

TEST_F(LogFileTest, NeverOpensAnExistingFile) {
  folder.write("old.log", "kept\r\n");
  LogFile log;
  EXPECT_FALSE(log.createNew(files, folder.file("old.log")));
  EXPECT_FALSE(log.isOpen());
  EXPECT_EQ(folder.read("old.log"), "kept\r\n");
}

// The disk fills up while a line is written: the write fails with 101 and
// the log ends on the last whole line, wherever the space ran out.
TEST(LogFileFaultTest, AFullDiskLeavesTheLogOnItsLastWholeLine) {
  // With their line ends the two lines take 30 and 33 bytes, so the rooms below are 63, 40, 62, 30
  // and 5.
  const std::string first = "QMX-Zorva V3.86 log file #1.\r\n";
  const std::string second = "Zorva: HELLO, DAN. HOW ARE YOU?\r\n";
  const struct {
    std::int64_t room;
    std::string kept;
  } cases[] = {
      {static_cast<std::int64_t>(first.size() + second.size()), first + second},  // room for both: nothing fails
      {static_cast<std::int64_t>(first.size() + 10), first},                      // the second line cut after 10 bytes
      {static_cast<std::int64_t>(first.size() + second.size() - 1), first},       // ... or before its last byte
      {static_cast<std::int64_t>(first.size()), first},                           // no room at all for it
      {5, ""},                                                                     // the first line cut
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.room);
    MemoryFiles files;
    files.putFolder("/h");
    files.setRoom(c.room);
    LogFile log;
    // Creating the file uses no room: this succeeds even with 5 bytes left, and the failure comes
    // at the first write.
    ASSERT_TRUE(log.createNew(files, "/h/full.log"));
    int code = 0;
    try {
      log.writeLine("QMX-Zorva V3.86 log file #1.");
      log.writeLine("Zorva: HELLO, DAN. HOW ARE YOU?");
    } catch (const RuntimeError& error) {
      code = error.number();
      EXPECT_EQ(error.line(), "Runtime error 101 at writing full.log in /h.");
      // A failed write closes the log, so no later line can follow a lost one.
      EXPECT_FALSE(log.isOpen());
    }
    EXPECT_EQ(code, c.kept == first + second ? 0 : static_cast<int>(RuntimeErrorCode::DiskWriteError));
    EXPECT_EQ(files.bytesAt("/h/full.log"), c.kept);
  }
}

TEST(LogFileFaultTest, ALogIsBornPrivateAndNeverThroughALink) {
  MemoryFiles files;
  // With no umask bits to strip permissions, the 0600 checked below has to come from the mode that
  // LogFile asks for.
  files.setUmask(0);
  files.putFile("/h/bait", "the user's own file\n", 0644);
  files.putLink("/h/a.log", "/h/bait");
  files.putLink("/h/b.log", "/h/nowhere");
  LogFile log;
  // A link counts as an existing name whether or not its target exists, so both calls return false
  // and write nothing.
  EXPECT_FALSE(log.createNew(files, "/h/a.log"));
  EXPECT_FALSE(log.createNew(files, "/h/b.log"));
  EXPECT_EQ(files.kindAt("/h/nowhere"), FileKind::Missing) << "a link that leads nowhere is not followed";
  ASSERT_TRUE(log.createNew(files, "/h/c.log"));
  log.writeLine("said");
  EXPECT_EQ(files.bytesAt("/h/bait"), "the user's own file\n");
  EXPECT_EQ(files.modeAt("/h/c.log"), 0600u);
  // The append is the last call, so the mode was not put right afterwards; the loop checks that
  // creation itself asked for 0600.
  EXPECT_EQ(files.calls().back().op, MemoryFiles::Op::Append);
  for (const MemoryFiles::Call& call : files.calls()) {
    if (call.op == MemoryFiles::Op::CreateNew) {
      EXPECT_EQ(call.mode, 0600u) << call.path;
    }
  }

  // An access error is thrown with its own number, 005, where a missing folder gives 002.
  files.failNext(MemoryFiles::Op::CreateNew, "d.log", EACCES);
  try {
    (void)log.createNew(files, "/h/d.log");
    ADD_FAILURE() << "no error";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.line(), "Runtime error 005 at creating d.log in /h.");
  }
}

}  // namespace
}  // namespace zorva
