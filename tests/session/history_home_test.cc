/*
 * Checks which folder the history goes below, how missing folders on the way are created, and what
 * advice a failure there carries. MemoryFiles takes the place of the disk, so modes, the umask and
 * failing calls are set by the test. prepareHistoryHome reads state.historyHome and returns the
 * folder to use, while withHistoryHomeAdvice takes an error already raised and returns one that
 * may differ in its advice alone. Lines and advice are compared word for word, so new wording in
 * the session code must be repeated here.
 */
#include "session/history_home.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "common/memory_files.h"
#include "common/runtime_error.h"
#include "session/session_state.h"

namespace zorva {
namespace {

class HistoryHomeTest : public testing::Test {
 protected:
  HistoryHomeTest() {
    // putFolder sets the mode as given: /work is still 0777 in the first test. A folder made with
    // 0777 under this umask would come out as 0755, so the 0700 expected further down has to be
    // asked for.
    files.setUmask(022);
    files.putFolder("/home/dan", 0755);
    files.putFolder("/work", 0777);
    state.currentDirectory = "/work";
  }

  MemoryFiles files;
  SessionState state;
};

TEST_F(HistoryHomeTest, TheCurrentDirectoryIsUsedAsItIs) {
  for (const char* home : {"", "/work"}) {
    state.historyHome = home;
    EXPECT_EQ(prepareHistoryHome(state, files), "/work") << home;
    EXPECT_EQ(files.modeAt("/work"), 0777u) << home;
  }
  // Counted after both rounds: preparing the current directory creates nothing in it, not even
  // HISTORY.
  EXPECT_EQ(files.namesIn("/work").size(), 0u);
}

TEST_F(HistoryHomeTest, TheUsersDataFolderIsMadePrivateWithTheFoldersAboveIt) {
  state.historyHome = "/home/dan/.local/share/qmxzorva";
  EXPECT_EQ(prepareHistoryHome(state, files), state.historyHome);
  for (const char* folder : {"/home/dan/.local", "/home/dan/.local/share", "/home/dan/.local/share/qmxzorva"}) {
    EXPECT_EQ(files.kindAt(folder), FileKind::Folder) << folder;
    EXPECT_EQ(files.modeAt(folder), 0700u) << folder;
  }
  EXPECT_EQ(files.modeAt("/home/dan"), 0755u) << "a folder that is there keeps its mode";
  // The next conversation finds them there.
  files.putFolder("/home/dan/.local/share/qmxzorva", 0750);
  // 0750 differs from the 0700 given to new folders, so a second call that set the mode again
  // would be noticed.
  EXPECT_EQ(prepareHistoryHome(state, files), state.historyHome);
  EXPECT_EQ(files.modeAt("/home/dan/.local/share/qmxzorva"), 0750u);
}

TEST_F(HistoryHomeTest, AFolderThatCannotBeMadeIsARuntimeError) {
  state.historyHome = "/home/dan/.local/share/qmxzorva";
  // The fault strikes .local, the first of the three folders to be made, so the error names that
  // folder and its parent and not the whole path asked for.
  files.failNext(MemoryFiles::Op::MakeFolder, "/.local", EACCES);
  try {
    (void)prepareHistoryHome(state, files);
    // Reached only when nothing was thrown; without it a missing error would pass unnoticed.
    ADD_FAILURE() << "made";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.line(), "Runtime error 005 at creating .local in /home/dan.");
    EXPECT_EQ(error.reason(), "Permission denied");
  }
}

TEST_F(HistoryHomeTest, AFailureBelowTheUsersDataFolderAdvisesAnotherFolder) {
  using Code = RuntimeErrorCode;
  const std::string installed = "/usr/share/games/qmxzorva";
  const std::string away =
      "The logs go below /home/dan/.local/share/qmxzorva: set XDG_DATA_HOME to a folder you may write in, or "
      "start qmxzorva /usr/share/games/qmxzorva to keep them here.";
  const struct {
    const char* home;
    // The third argument is the error's own advice. Where it is left as {}, the advice expected
    // below comes from the kind of error and the folder; "Ask." must come back untouched.
    RuntimeError error;
    std::string advice;
  } cases[] = {
      {"/home/dan/.local/share/qmxzorva", RuntimeError(Code::AccessDenied, "creating .local in /home/dan", {}, EACCES),
       away},
      {"/home/dan/.local/share/qmxzorva",
       RuntimeError(Code::PathNotFound, "creating HISTORY in /home/dan/.local/share/qmxzorva", {}, ENOTDIR), away},
      {"/home/dan/.local/share/qmxzorva",
       RuntimeError(Code::AccessDenied, "writing LOG00001.LOG in /home/dan/.local/share/qmxzorva/HISTORY", {}, EACCES),
       away},
      // The current directory's advice stays where the history is below it.
      {"/work", RuntimeError(Code::AccessDenied, "writing HISTORY in /work", {}, EACCES),
       "Start QMX-Zorva in a folder you may write in, or give yourself the right to write in this one."},
      {"", RuntimeError(Code::AccessDenied, "writing HISTORY in /work", {}, EACCES),
       "Start QMX-Zorva in a folder you may write in, or give yourself the right to write in this one."},
      // Neither a full disk, nor a read, nor advice of its own is turned into another folder's.
      {"/home/dan/.local/share/qmxzorva",
       RuntimeError(Code::DiskWriteError, "writing LOG00001.LOG in /home/dan/.local/share/qmxzorva/HISTORY", {},
                    ENOSPC),
       "Make room on the disk, then start QMX-Zorva again."},
      {"/home/dan/.local/share/qmxzorva",
       RuntimeError(Code::AccessDenied, "reading ZORVHST.DAT in /home/dan/.local/share/qmxzorva/HISTORY", {}, EACCES),
       "Give yourself the right to read it (ls -l shows who may), then start QMX-Zorva again."},
      {"/home/dan/.local/share/qmxzorva", RuntimeError(Code::AccessDenied, "creating .local in /home/dan", "Ask.", 0),
       "Ask."},
  };
  for (const auto& c : cases) {
    state.historyHome = c.home;
    const RuntimeError given = withHistoryHomeAdvice(c.error, state, installed);
    EXPECT_EQ(given.line(), c.error.line());
    EXPECT_EQ(given.reason(), c.error.reason()) << c.error.line();
    EXPECT_EQ(given.number(), c.error.number()) << c.error.line();
    EXPECT_EQ(given.advice(), c.advice) << c.home << ": " << c.error.line();
  }
  // A program with no installed folder has only the first way.
  state.historyHome = "/home/dan/.local/share/qmxzorva";
  // The same error as in the first case, so the two texts can be compared: the part from ", or
  // start" falls away and the sentence ends there.
  EXPECT_EQ(withHistoryHomeAdvice(cases[0].error, state, "").advice(),
            "The logs go below /home/dan/.local/share/qmxzorva: set XDG_DATA_HOME to a folder you may write in.");
}

}  // namespace
}  // namespace zorva
