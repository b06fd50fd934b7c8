/*
 * Drives the loading of the knowledge base: finding ZORVA.DAT, warning about its size, reading its
 * records and refusing a base that cannot answer. Tests of the search write real files in a
 * temporary folder and go through loadKnowledgeBase, which also sets the sound switch, the data
 * file path and the history home in the session state. Tests of how a file ends hand bytes and an
 * error code straight to loadKnowledgeBaseFrom. A missing file is thrown as a RuntimeError,
 * whereas a refused base or a failed read shows a message and returns false.
 */
#include "session/knowledge_start.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/fixed_system_info.h"
#include "common/outside.h"
#include "common/runtime_error.h"
#include "common/stepping_clock.h"
#include "console/scripted_console.h"
#include "knowledge/data_file.h"
#include "knowledge/knowledge_base.h"
#include "session/session_state.h"
#include "support/fake_outside.h"
#include "support/scripted_random.h"
#include "support/temp_folder.h"

namespace zorva {
namespace {

// K opens a key and R adds a reply to the key above it; the # line counts as neither, so two keys
// with one reply each are loaded. Loaded texts have a space on either side, as in " GO ON. ".
const std::string kSmallBase = "# a small one\r\nK MOTHER\r\nR TELL ME MORE.\r\nK Klast\r\nR GO ON.\r\n";

// The console, system and outside used below come from FakeOutside. The fixture adds a folder that
// serves as the current directory and a record of the screens at which a key was awaited.
class KnowledgeLoaderTest : public testing::Test, public FakeOutside {
 protected:
  KnowledgeLoaderTest() {
    state.currentDirectory = folder.path();
    // White, 15, is the colour in force when loading begins; loading leaves light grey, 7.
    console.setTextColor(15);
    // Every wait for a key records the screen as it stands, then gets a key.
    console.setIdle([this](ScriptedConsole& c) {
      // Recorded before the key is pressed, because the loader then goes on and may clear the
      // window.
      screensAtKeys.push_back(shown());
      c.pressKey('x');
    });
  }

  // The screen's rows down to the last one not blank.
  std::string shown() const {
    std::string text = console.screenText();
    // On a blank screen find_last_not_of returns npos, and npos + 1 wraps round to 0, so
    // everything is erased and the result is an empty string.
    text.erase(text.find_last_not_of('\n') + 1);
    return text;
  }

  // kb and state live on between calls in one test, so a second load must replace what the first
  // one left: DirectoryAndNoSoundSwitch goes from two keys to one.
  bool load(std::vector<std::string> args = {}) { return loadKnowledgeBase(args, kb, state, outside); }

  TempFolder folder;
  SessionState state;
  KnowledgeBase kb;
  std::vector<std::string> screensAtKeys;
};

TEST_F(KnowledgeLoaderTest, LoadsQuietlyInWhiteThenLightGrey) {
  folder.write("ZORVA.DAT", kSmallBase);
  // Switched off beforehand, so the check for true further down shows that a load without -n turns
  // the sound on.
  state.soundEnabled = false;
  ASSERT_TRUE(load());
  EXPECT_EQ(shown(), "Performing quick integrity check...");
  EXPECT_EQ(console.screen().cell(1, 1).color(), 15);
  EXPECT_EQ(console.textColor(), 7);
  EXPECT_TRUE(screensAtKeys.empty());
  // The path keeps the program's own spelling, though the file written above is ZORVA.DAT: the
  // name is found whatever its case.
  EXPECT_EQ(state.dataFilePath, "Zorva.dat");
  EXPECT_TRUE(state.soundEnabled);
  ASSERT_EQ(kb.keyList.size(), 2u);
  // Replies are numbered from 1, while keyList is indexed from 0.
  EXPECT_EQ(kb.replyOf(kb.keyList[1], 1), " GO ON. ");
}

TEST_F(KnowledgeLoaderTest, DirectoryAndNoSoundSwitch) {
  std::filesystem::create_directory(folder.file("kb"));
  folder.write("kb/zorva.dat", kSmallBase);
  ASSERT_TRUE(load({"kb", "-n"}));
  EXPECT_EQ(state.dataFilePath, "kb/Zorva.dat");
  EXPECT_FALSE(state.soundEnabled);
  EXPECT_EQ(kb.keyList.size(), 2u);
  // "-n" first uses no directory: the file of the current directory.
  folder.write("Zorva.dat", "K Klast\r\nR HERE.\r\n");
  // Position decides. With -n in first place kb is not taken as a folder, though it holds a file
  // with two keys; the single key counted below proves that the other file was read.
  ASSERT_TRUE(load({"-n", "kb"}));
  EXPECT_EQ(state.dataFilePath, "Zorva.dat");
  EXPECT_EQ(kb.keyList.size(), 1u);
}

TEST_F(KnowledgeLoaderTest, AMissingFileOrFolderIsNamedWithAHint) {
  // The code tells two faults apart: 003 when the named folder itself is absent, 002 when the
  // folder is there without the file. In the last case "nowhere" comes after -n and is ignored, so
  // the current directory is the one named.
  const struct {
    std::vector<std::string> args;
    std::string line;
  } cases[] = {
      {{"nowhere"}, "Runtime error 003 at ZORVA.DAT in " + folder.file("nowhere") + "."},
      {{}, "Runtime error 002 at ZORVA.DAT in " + folder.path() + "."},
      {{"-n", "nowhere"}, "Runtime error 002 at ZORVA.DAT in " + folder.path() + "."},
  };
  for (const auto& c : cases) {
    try {
      (void)load(c.args);
      ADD_FAILURE() << "loaded: " << testing::PrintToString(c.args);
    } catch (const RuntimeError& error) {
      EXPECT_EQ(error.line(), c.line);
      EXPECT_EQ(error.hint(),
                "Name the folder that holds ZORVA.DAT on the command line: qmxzorva FOLDER (qmxzorva -h tells more).");
    }
  }
}

TEST_F(KnowledgeLoaderTest, AFolderNamedWithoutTheFileIsNotToldToBeNamed) {
  std::filesystem::create_directory(folder.file("kb"));
  try {
    (void)load({"kb"});
    ADD_FAILURE() << "loaded";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.line(), "Runtime error 002 at ZORVA.DAT in " + folder.file("kb") + ".");
    EXPECT_EQ(error.advice(), "Check the folder's name, or put a copy of ZORVA.DAT in it (qmxzorva -h tells more).");
  }
}

TEST_F(KnowledgeLoaderTest, TheHistoryGoesToTheUsersDataFolderOnlyWithTheInstalledData) {
  std::filesystem::create_directory(folder.file("installed"));
  folder.write("installed/ZORVA.DAT", kSmallBase);
  std::filesystem::create_directory(folder.file("kb"));
  folder.write("kb/ZORVA.DAT", kSmallBase);
  system.installedData = folder.file("installed");
  system.userData = "/home/dan/.local/share/qmxzorva";
  // The current directory has no data file yet, so this load falls through to the installed one,
  // and only then is the history home taken from system.userData.
  ASSERT_TRUE(load());
  EXPECT_EQ(state.historyHome, "/home/dan/.local/share/qmxzorva");
  // A folder named, or a data file here: HISTORY stays below the current directory.
  ASSERT_TRUE(load({"kb"}));
  EXPECT_EQ(state.historyHome, folder.path());
  folder.write("ZORVA.DAT", kSmallBase);
  ASSERT_TRUE(load());
  EXPECT_EQ(state.historyHome, folder.path());
}

TEST_F(KnowledgeLoaderTest, TheInstalledFolderServesOnlyWhenNoneIsNamedAndNoneIsHere) {
  std::filesystem::create_directory(folder.file("installed"));
  folder.write("installed/ZORVA.DAT", "K INSTALLED\r\nR YES.\r\nK Klast\r\nR GO ON.\r\n");
  std::filesystem::create_directory(folder.file("kb"));
  system.installedData = folder.file("installed");
  const std::string here = "Runtime error 002 at ZORVA.DAT in " + folder.path() + ".";

  // Only when no folder is named and the current directory has none.
  for (const std::vector<std::string>& args : {std::vector<std::string>{}, {"-n"}, {"-N", "kb"}}) {
    ASSERT_TRUE(load(args)) << testing::PrintToString(args);
    EXPECT_EQ(kb.keyList[0].text, " INSTALLED ") << testing::PrintToString(args);
  }
  // The last round ran with -N, so the switch works as a capital too, and also when the installed
  // file is the one loaded.
  EXPECT_FALSE(state.soundEnabled);
  // A folder named is the folder used.
  try {
    (void)load({"kb"});
    ADD_FAILURE() << "loaded";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.line(), "Runtime error 002 at ZORVA.DAT in " + folder.file("kb") + ".");
  }
  // The current directory's comes first.
  folder.write("ZORVA.DAT", kSmallBase);
  // The installed file is still in place, so a first key of MOTHER and not INSTALLED shows which
  // of the two was chosen.
  ASSERT_TRUE(load());
  EXPECT_EQ(kb.keyList[0].text, " MOTHER ");
  // Not installed after all: the current directory is named.
  std::filesystem::remove(folder.file("ZORVA.DAT"));
  std::filesystem::remove(folder.file("installed/ZORVA.DAT"));
  try {
    (void)load();
    ADD_FAILURE() << "loaded";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.line(), here);
    EXPECT_EQ(error.code(), RuntimeErrorCode::FileNotFound);
  }
}

TEST_F(KnowledgeLoaderTest, InvalidRecordClearsTheWindowAndWaits) {
  folder.write("Zorva.dat", "# comment\r\nK A\r\nk lower\r\n\r\nR 1\r\nK Klast\r\nR 2\r\n");
  ASSERT_TRUE(load());
  EXPECT_EQ(screensAtKeys, (std::vector<std::string>{
                               "Error reading ZORVA.DAT, invalid record ID.\nLINE: 3. RECORD:  lower",
                               "Error reading ZORVA.DAT, invalid record ID.\nLINE: 4. RECORD:",
                           }));
  EXPECT_EQ(kb.keyList.size(), 2u);
  EXPECT_EQ(kb.keyList[0].replyCount, 1);
}

TEST_F(KnowledgeLoaderTest, ReplyBeforeFirstKeyIsDiscarded) {
  folder.write("Zorva.dat", "R EARLY\r\nK Klast\r\nR 2\r\n");
  ASSERT_TRUE(load());
  // Unlike the message for an invalid record, this one does not clear the window, so the integrity
  // line still stands above it.
  EXPECT_EQ(screensAtKeys, (std::vector<std::string>{"Performing quick integrity check...\n"
                                                     "Data file error: reply found before first key.\n"
                                                     "\n"
                                                     "Press any key to resume..."}));
  EXPECT_EQ(kb.replyList.size(), 1u);
}

TEST_F(KnowledgeLoaderTest, SizeWarningWhenTheFileIsLargerThanTheLargestBlock) {
  folder.write("Zorva.dat", kSmallBase);
  const std::int64_t size = static_cast<std::int64_t>(kSmallBase.size());
  // A block exactly as large as the file is enough. The warning needs the file to be larger, so
  // the second load, with size - 1, reports 1 as missing.
  system.largestFreeBlockBytes = size;
  ASSERT_TRUE(load());
  EXPECT_TRUE(screensAtKeys.empty());

  console.clearWindow();
  system.largestFreeBlockBytes = size - 1;
  ASSERT_TRUE(load());
  ASSERT_EQ(screensAtKeys.size(), 1u);
  const std::string& screen = screensAtKeys[0];
  EXPECT_NE(screen.find("Performing quick integrity check...\n"
                        "The QMX-Zorva data file: ZORVA.DAT occupies more memory than the maximum\n"),
            std::string::npos);
  EXPECT_NE(screen.find("\nData file size on disk           : " + std::to_string(size) +
                        "\nLargest free memory block in heap: " + std::to_string(size - 1) +
                        "\nMissing amount of memory         : 1\n\nPress any key to attempt to run QMX-Zorva..."),
            std::string::npos);
  EXPECT_EQ(kb.keyList.size(), 2u);  // loaded all the same
}

TEST_F(KnowledgeLoaderTest, ReadErrorAfterTheCompleteLines) {
  const DataFileBytes file{"K A\r\nx\r\nR 1\r\nK Klast\r\nR PART", 100};
  EXPECT_FALSE(loadKnowledgeBaseFrom(file, kb, console));
  ASSERT_EQ(screensAtKeys.size(), 2u);
  EXPECT_EQ(screensAtKeys[0], "Error reading ZORVA.DAT, invalid record ID.\nLINE: 2. RECORD:  x");
  // Compared only up to the first colon and space; of what follows, just an @ and the closing line
  // are required, so the contact may change without breaking the test.
  EXPECT_EQ(screensAtKeys[1].substr(0, screensAtKeys[1].find(": ") + 2),
            "I/O Error, code = 100\nIf this problem persists notify us at: ");
  EXPECT_NE(screensAtKeys[1].find("@"), std::string::npos);
  EXPECT_TRUE(screensAtKeys[1].ends_with("\nPress any key to terminate..."));
  // The window is cleared once the last key is taken.
  EXPECT_EQ(shown(), "");
  EXPECT_EQ(kb.replyList.size(), 1u);  // the broken line is never loaded
}

TEST_F(KnowledgeLoaderTest, CtrlZBeforeAFailedReadEndsTheFileCleanly) {
  // The byte 0x1a is Ctrl-Z, the end-of-file mark of DOS text files. Reading stops there, so the
  // error 100 behind it is not reported and the load succeeds.
  const DataFileBytes file{"K Klast\r\nR 1\r\n\x1a", 100};
  EXPECT_TRUE(loadKnowledgeBaseFrom(file, kb, console));
  EXPECT_TRUE(screensAtKeys.empty());
}

TEST_F(KnowledgeLoaderTest, RefusesAKnowledgeBaseThatCannotAnswer) {
  // A usable base needs at least one key, and replies for its last key. Key A having a reply does
  // not make up for Klast having none.
  const struct {
    std::string bytes;
    std::string message;
  } cases[] = {
      {"# nothing\r\n", "Data file error: no key found in ZORVA.DAT.\n\nPress any key to terminate..."},
      {"K A\r\nR 1\r\nK Klast\r\n",
       "Data file error: the last key has no replies.\nKEY: Klast\n\nPress any key to terminate..."},
  };
  for (const auto& c : cases) {
    // The fixture is shared by both cases, so the record and the window are emptied, or the first
    // message would turn up in the second comparison.
    screensAtKeys.clear();
    console.clearWindow();
    EXPECT_FALSE(loadKnowledgeBaseFrom(DataFileBytes{c.bytes}, kb, console)) << c.bytes;
    EXPECT_EQ(screensAtKeys, std::vector<std::string>{c.message}) << c.bytes;
  }
}

}  // namespace
}  // namespace zorva
