#include "records/history_index.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <sys/stat.h>  // mkfifo

#include <deque>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "common/runtime_error.h"
#include "session/patient_session.h"
#include "support/child_process.h"
#include "support/speech_fixture.h"

namespace zorva {
namespace {

namespace fs = std::filesystem;

const std::string kComment = "# Do not delete this file, QMX-Zorva will not function properly.";
const std::string kIndex = "HISTORY/ZORVHST.DAT";

std::string indexOf(const std::string& firstLine) { return firstLine + "\r\n" + kComment + "\r\n"; }

namespace fs = std::filesystem;

// The names in a folder.
std::set<std::string> entriesOf(const std::string& path) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(path)) names.insert(entry.path().filename().string());
  return names;
}

class HistoryIndexTest : public SpeechFixture {
 protected:
  void writeIndex(const std::string& bytes) { folder.write(kIndex, bytes); }
  std::string log(const std::string& name) const { return log(folder, name); }
  // A start in a folder of its own, its outcome as a number.
  int start(const TempFolder& in) {
    return static_cast<int>(startConversationLog(state.log, in.path(), outside));
  }
  static std::string log(const TempFolder& in, const std::string& name) {
    return in.read("HISTORY/" + name + ".LOG");
  }
};

struct IndexCase {
  std::string line1;
  std::string logName;
  int number;
  std::string indexAfter;
};

TEST_F(HistoryIndexTest, OpensTheLogTheIndexNamesAndAdvancesIt) {
  const IndexCase cases[] = {
      {"none", "LOG00001", 1, "LOG00002"},
      {"LOG00009", "LOG00009", 9, "LOG00010"},
      {"LOG00099", "LOG00099", 99, "LOG00100"},
      {"LOG00999", "LOG00999", 999, "LOG01000"},
      {"LOG09999", "LOG09999", 9999, "LOG10000"},
      {"LOG12", "LOG12", 12, "LOG00013"},                    // the name as stored
      {"LOG00005 was the last", "LOG00005", 5, "LOG00006"},  // what follows the eighth not examined
      {"LOG123456", "LOG12345", 12345, "LOG12346"},
  };
  for (const IndexCase& c : cases) {
    TempFolder here;
    state.currentDirectory = here.path();
    here.write(kIndex, c.line1 + "\r\n" + kComment + "\r\nan extra line\r\n");
    ASSERT_TRUE(startConversationLog(state.log, state.currentDirectory, outside) == LogStart::Opened) << c.line1;
    state.log.file.close();
    EXPECT_EQ(state.log.name, c.logName) << c.line1;
    EXPECT_EQ(state.log.number, c.number) << c.line1;
    EXPECT_EQ(here.read(kIndex), indexOf(c.indexAfter)) << c.line1 << ": extra lines go";
    EXPECT_EQ(here.read("HISTORY/" + c.logName + ".LOG"),
              "QMX-Zorva V3.86 log file #" + std::to_string(c.number) + ".\r\n" +
                  "Starting time: 5-Jun-2000, 9:07:03.\r\n")
        << c.line1;
  }
}

TEST_F(HistoryIndexTest, ADamagedIndexIsReportedAndLeftAsItIs) {
  // The number is digits only, after LOG itself.
  const std::string damaged[] = {"NONE",     "LOG00000", "LOGABCDE", "",         "LOG",      "LOG-0003", "LOG 12 3",
                                 "none ",    "LOG+0012", "LOG   12", "XYZ00012", "XYZ00005", "LOG   42", "log00012"};
  for (const std::string& line1 : damaged) {
    TempFolder here;
    state.currentDirectory = here.path();
    here.write(kIndex, line1 + "\r\n" + kComment + "\r\n");
    screen.setWindow(1, 1, 80, 25);
    screen.clearWindow();
    screen.typeKeys("x");
    EXPECT_FALSE(openConversationLog(state, outside)) << line1;
    EXPECT_EQ(screen.keysLeft(), 0u) << "the key is consumed";
    EXPECT_EQ(here.read(kIndex), line1 + "\r\n" + kComment + "\r\n");
    EXPECT_FALSE(state.log.file.isOpen());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(here.file("HISTORY")),
                            std::filesystem::directory_iterator()),
              1)
        << "no log is created";
  }
  EXPECT_EQ(screen.rowText(1), "Error while processing ZORVHST.DAT file.");
  EXPECT_EQ(screen.rowText(2), "To fix this error, delete all files in the history folder, and create a new");
  EXPECT_EQ(screen.rowText(3), "file named ZORVHST.DAT. Edit the file and type \"none\" at the top of it.");
  EXPECT_EQ(screen.rowText(4), "Then, run QMX-Zorva again.");
  EXPECT_EQ(screen.rowText(5), "");
  EXPECT_EQ(screen.rowText(6), "Press any key to terminate...");
  EXPECT_EQ(screen.screen().cell(1, 1).color(), 7);
  EXPECT_EQ(screen.screen().cell(1, 6).color(), 15);
}

TEST_F(HistoryIndexTest, FirstUseMakesTheFolderAndAFreshIndex) {
  ASSERT_TRUE(startConversationLog(state.log, state.currentDirectory, outside) == LogStart::Opened);
  EXPECT_EQ(state.log.name, "LOG00001");
  EXPECT_EQ(folder.read(kIndex), indexOf("LOG00002"));
  EXPECT_TRUE(folder.exists("HISTORY/LOG00001.LOG"));
  EXPECT_EQ(entriesOf(folder.file("HISTORY")), (std::set<std::string>{"LOG00001.LOG", "ZORVHST.DAT"}));
}

fs::perms permissionsOf(const std::string& path) { return fs::status(path).permissions(); }

// Sets the umask for one test and gives the old one back.
class Umask {
 public:
  explicit Umask(mode_t mask) : old_(umask(mask)) {}
  ~Umask() { umask(old_); }

 private:
  mode_t old_;
};

TEST_F(HistoryIndexTest, TheHistoryIsPrivateEvenWhereTheUmaskIsNot) {
  const Umask open(0);
  ASSERT_TRUE(startConversationLog(state.log, state.currentDirectory, outside) == LogStart::Opened);
  EXPECT_EQ(permissionsOf(folder.file("HISTORY")), fs::perms::owner_all);
  const fs::perms readWrite = fs::perms::owner_read | fs::perms::owner_write;
  EXPECT_EQ(permissionsOf(folder.file(kIndex)), readWrite);
  EXPECT_EQ(permissionsOf(folder.file("HISTORY/LOG00001.LOG")), readWrite);
}

TEST_F(HistoryIndexTest, FilesThatExistKeepTheirModes) {
  const Umask usual(022);
  writeIndex(indexOf("LOG00004"));
  const fs::perms shared = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(folder.file("HISTORY"), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
  fs::permissions(folder.file(kIndex), shared);
  ASSERT_TRUE(startConversationLog(state.log, state.currentDirectory, outside) == LogStart::Opened);
  EXPECT_EQ(folder.read(kIndex), indexOf("LOG00005"));
  EXPECT_EQ(permissionsOf(folder.file(kIndex)), shared) << "the index is rewritten with its mode";
  EXPECT_EQ(permissionsOf(folder.file("HISTORY")),
            fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
  EXPECT_EQ(permissionsOf(folder.file("HISTORY/LOG00004.LOG")), fs::perms::owner_read | fs::perms::owner_write)
      << "a new log is private all the same";
}

TEST_F(HistoryIndexTest, AnIndexWithPlainLineFeedsReads) {
  writeIndex("LOG00007\n");
  ASSERT_TRUE(startConversationLog(state.log, state.currentDirectory, outside) == LogStart::Opened);
  EXPECT_EQ(state.log.name, "LOG00007");
}

TEST_F(HistoryIndexTest, ALogIsNeverReplaced) {
  writeIndex(indexOf("LOG00009"));
  folder.write("HISTORY/LOG00009.LOG", "an old conversation\r\n");
  folder.write("HISTORY/LOG00010.LOG", "another\r\n");
  ASSERT_TRUE(startConversationLog(state.log, state.currentDirectory, outside) == LogStart::Opened);
  EXPECT_EQ(state.log.name, "LOG00011");
  EXPECT_EQ(state.log.number, 11);
  EXPECT_EQ(log("LOG00009"), "an old conversation\r\n");
  EXPECT_EQ(log("LOG00010"), "another\r\n");
  EXPECT_EQ(folder.read(kIndex), indexOf("LOG00012"));
  EXPECT_EQ(log("LOG00011").substr(0, 29), "QMX-Zorva V3.86 log file #11.");
}

TEST_F(HistoryIndexTest, AfterTheLastNumberTheHistoryIsFull) {
  writeIndex(indexOf("LOG99998"));
  folder.write("HISTORY/LOG99998.LOG", "old\r\n");
  ASSERT_TRUE(startConversationLog(state.log, state.currentDirectory, outside) == LogStart::Opened);
  EXPECT_EQ(state.log.name, "LOG99999");
  state.log.file.close();
  EXPECT_EQ(folder.read(kIndex), indexOf("LOG99999")) << "the index keeps naming the last number";

  screen.typeKeys("x");
  EXPECT_FALSE(openConversationLog(state, outside));
  EXPECT_EQ(screen.keysLeft(), 0u);
  EXPECT_FALSE(state.log.file.isOpen());
  EXPECT_EQ(log("LOG99999"), "QMX-Zorva V3.86 log file #99999.\r\nStarting time: 5-Jun-2000, 9:07:03.\r\n");
  EXPECT_EQ(log("LOG99998"), "old\r\n");
  EXPECT_EQ(folder.read(kIndex), indexOf("LOG99999"));
  EXPECT_NE(screen.screenText().find("The history folder is full"), std::string::npos);
  EXPECT_NE(screen.screenText().find("Press any key to terminate..."), std::string::npos);
}

// A clock whose readings are given one by one.
class ReadingsClock final : public Clock {
 public:
  explicit ReadingsClock(std::deque<DateTime> readings) : readings_(std::move(readings)) {}
  DateTime now() const override {
    DateTime next = readings_.front();
    if (readings_.size() > 1) readings_.pop_front();
    return next;
  }
  std::int64_t monotonicNs() const override { return 0; }
  void sleepMs(int) override {}

 private:
  mutable std::deque<DateTime> readings_;
};

TEST_F(HistoryIndexTest, DateAndTimeAreSeparateReadings) {
  ReadingsClock midnight({DateTime{2000, 12, 31, 0, 23, 59, 59}, DateTime{2001, 1, 1, 1, 0, 0, 0},
                          DateTime{2001, 1, 1, 1, 0, 31, 4}});
  Outside there{console, midnight, random, system, files};
  ASSERT_TRUE(startConversationLog(state.log, state.currentDirectory, there) == LogStart::Opened);
  endConversationLog(state.log, there);
  EXPECT_FALSE(state.log.file.isOpen());
  EXPECT_EQ(log("LOG00001"),
            "QMX-Zorva V3.86 log file #1.\r\n"
            "Starting time: 31-Dec-2000, 0:00:00.\r\n"
            "\r\n"
            "Conversation ended at: 0:31:04.\r\n");
}

TEST_F(HistoryIndexTest, AHistoryThatIsNoFolderStopsTheProgram) {
  folder.write("HISTORY", "not a folder");
  try {
    (void)startConversationLog(state.log, state.currentDirectory, outside);
    FAIL() << "no error";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.code(), RuntimeErrorCode::PathNotFound);
    // The temporary index that could not be written, in the folder named.
    EXPECT_TRUE(error.place().starts_with("writing ZORVHST.")) << error.place();
    EXPECT_TRUE(error.place().ends_with(".TMP in " + folder.file("HISTORY"))) << error.place();
  }
}

// Traps a history folder may hold. Each start runs in a child process that
// is ended if it takes more than a few seconds; a file outside the history
// stands for anything a link could lead the program to overwrite.
TEST_F(HistoryIndexTest, TrapsInTheHistoryFolderEndInTimeAndNothingIsWrittenThroughALink) {
  const std::string bait = "the user's own file\n";
  const struct {
    const char* name;
    std::function<void(const TempFolder&)> set;
    int outcome;
    const char* logName;  // the log opened, if any
    const char* indexAfter;
    std::set<std::string> left;  // the trap's own entries, still there
  } traps[] = {
      {"a link that leads nowhere at the next log",
       [](const TempFolder& f) { fs::create_symlink(f.file("gone"), f.file("HISTORY/LOG00005.LOG")); },
       static_cast<int>(LogStart::Opened), "LOG00006", "LOG00007", {"LOG00005.LOG"}},
      {"a link to itself at the next log",
       [](const TempFolder& f) { fs::create_symlink("LOG00005.LOG", f.file("HISTORY/LOG00005.LOG")); },
       static_cast<int>(LogStart::Opened), "LOG00006", "LOG00007", {"LOG00005.LOG"}},
      {"a link to the user's file at the next log",
       [](const TempFolder& f) { fs::create_symlink(f.file("bait"), f.file("HISTORY/LOG00005.LOG")); },
       static_cast<int>(LogStart::Opened), "LOG00006", "LOG00007", {"LOG00005.LOG"}},
      {"a link to the user's file at the temporary index",
       [](const TempFolder& f) { fs::create_symlink(f.file("bait"), f.file("HISTORY/ZORVHST.TMP")); },
       static_cast<int>(LogStart::Opened), "LOG00005", "LOG00006", {"ZORVHST.TMP"}},
      {"a read-only index",
       [](const TempFolder& f) { fs::permissions(f.file("HISTORY/ZORVHST.DAT"), fs::perms::owner_read); },
       static_cast<int>(LogStart::Opened), "LOG00005", "LOG00006", {}},
      {"a folder at the next log", [](const TempFolder& f) { fs::create_directory(f.file("HISTORY/LOG00005.LOG")); },
       static_cast<int>(LogStart::Opened), "LOG00006", "LOG00007", {"LOG00005.LOG"}},
      {"an endless index",
       [](const TempFolder& f) {
         fs::remove(f.file("HISTORY/ZORVHST.DAT"));
         fs::create_symlink("/dev/zero", f.file("HISTORY/ZORVHST.DAT"));
       },
       static_cast<int>(LogStart::DamagedIndex), nullptr, nullptr, {}},
      {"an index that is a pipe",
       [](const TempFolder& f) {
         fs::remove(f.file("HISTORY/ZORVHST.DAT"));
         mkfifo(f.file("HISTORY/ZORVHST.DAT").c_str(), 0600);
       },
       static_cast<int>(LogStart::DamagedIndex), nullptr, nullptr, {}},
      {"links at every number left",
       [](const TempFolder& f) {
         f.write("HISTORY/ZORVHST.DAT", indexOf("LOG99998"));
         fs::create_symlink(f.file("gone"), f.file("HISTORY/LOG99998.LOG"));
         fs::create_symlink(f.file("gone"), f.file("HISTORY/LOG99999.LOG"));
       },
       static_cast<int>(LogStart::HistoryFull), nullptr, "LOG99998", {"LOG99998.LOG", "LOG99999.LOG"}},
  };
  for (const auto& trap : traps) {
    SCOPED_TRACE(trap.name);
    TempFolder here;
    here.write("bait", bait);
    here.write(kIndex, indexOf("LOG00005"));
    trap.set(here);
    const int outcome = runInChild([&] { return start(here); }, {.fileSize = std::nullopt, .seconds = 5});
    EXPECT_EQ(outcome, trap.outcome) << "-14 is a start that did not end in time";
    EXPECT_EQ(here.read("bait"), bait);
    std::set<std::string> expected = trap.left;
    expected.insert("ZORVHST.DAT");
    if (trap.logName) {
      expected.insert(std::string(trap.logName) + ".LOG");
      EXPECT_TRUE(log(here, trap.logName).starts_with("QMX-Zorva V3.86 log file #")) << log(here, trap.logName);
    }
    EXPECT_EQ(entriesOf(here.file("HISTORY")), expected) << "no temporary index is left";
    if (trap.indexAfter) {
      EXPECT_EQ(here.read(kIndex), indexOf(trap.indexAfter));
    }
    for (const std::string& name : trap.left) {
      const fs::file_type type = fs::symlink_status(here.file("HISTORY/" + name)).type();
      EXPECT_TRUE(type == fs::file_type::symlink || type == fs::file_type::directory) << name << " is still the trap";
    }
  }
}

// The disk fills up while the index is rewritten: the old index stays whole
// and no temporary index is left behind.
TEST_F(HistoryIndexTest, AFullDiskWhileTheIndexIsRewrittenLeavesTheOldIndex) {
  for (const std::uintmax_t room : {0u, 20u}) {
    SCOPED_TRACE(room);
    TempFolder here;
    here.write(kIndex, indexOf("LOG00005"));
    const int outcome = runInChild([&] { return start(here); }, {.fileSize = room});
    EXPECT_EQ(outcome, static_cast<int>(RuntimeErrorCode::DiskWriteError));
    EXPECT_EQ(here.read(kIndex), indexOf("LOG00005"));
    EXPECT_EQ(entriesOf(here.file("HISTORY")), std::set<std::string>{"ZORVHST.DAT"});
  }
}

}  // namespace
}  // namespace zorva
