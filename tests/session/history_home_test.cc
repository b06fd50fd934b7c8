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
  EXPECT_EQ(prepareHistoryHome(state, files), state.historyHome);
  EXPECT_EQ(files.modeAt("/home/dan/.local/share/qmxzorva"), 0750u);
}

TEST_F(HistoryHomeTest, AFolderThatCannotBeMadeIsARuntimeError) {
  state.historyHome = "/home/dan/.local/share/qmxzorva";
  files.failNext(MemoryFiles::Op::MakeFolder, "/.local", EACCES);
  try {
    (void)prepareHistoryHome(state, files);
    ADD_FAILURE() << "made";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.line(), "Runtime error 005 at creating .local in /home/dan.");
    EXPECT_EQ(error.reason(), "Permission denied");
  }
}

}  // namespace
}  // namespace zorva
