/*
 * Checks how a start of the program chooses its conversation log: the index's first line names the
 * next one, a number already taken is passed over, and the index is moved on before the log is
 * created. The first tests work in real temporary folders and compare bytes, names and modes.
 * Later ones hand an in-memory file system to the same function through Outside, so that a fault
 * can strike between two calls. The opened log lives in the fixture's state.log, which tests with
 * several starts close before the next one.
 */
#include "records/history_index.h"

#include <gtest/gtest.h>
#include <sys/stat.h>  // mkfifo

#include <cerrno>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "common/memory_files.h"
#include "common/runtime_error.h"
#include "session/patient_session.h"
#include "support/speech_fixture.h"

namespace zorva {
namespace {

namespace fs = std::filesystem;

const std::string kComment = "# Do not delete this file, QMX-Zorva will not function properly.";
const std::string kIndex = "HISTORY/ZORVHST.DAT";

// The whole index as the program writes it, two lines and nothing after them, so a comparison with
// it also shows that extra lines are gone.
std::string indexOf(const std::string& firstLine) { return firstLine + "\r\n" + kComment + "\r\n"; }

namespace fs = std::filesystem;

// The names in a folder.
std::set<std::string> entriesOf(const std::string& path) {
  // A set, because a folder is walked in no fixed order.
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
  // The first line only; indexOf() adds the rest.
  std::string indexAfter;
};

TEST_F(HistoryIndexTest, OpensTheLogTheIndexNamesAndAdvancesIt) {
  // A name is at most eight characters: "LOG123456" is taken as LOG12345, and the index moves on
  // to LOG12346. A short name is opened as it stands, but the next one is written with five
  // digits, so LOG12 is followed by LOG00013.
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
    // Closed before its text is compared, and so that state.log is not still open when the next
    // case starts.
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
    // The screen is shared by the whole loop. Clearing it each time leaves just the last case's
    // message for the row checks after the loop.
    screen.setWindow(1, 1, 80, 25);
    screen.clearWindow();
    // The refusal waits for a key, so one has to be queued before the call.
    screen.typeKeys("x");
    EXPECT_FALSE(openConversationLog(state, outside)) << line1;
    EXPECT_EQ(screen.keysLeft(), 0u) << "the key is consumed";
    EXPECT_EQ(here.read(kIndex), line1 + "\r\n" + kComment + "\r\n");
    EXPECT_FALSE(state.log.file.isOpen());
    // One entry in the folder is the index itself.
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
  // The message and the prompt differ in colour, 7 in the first row and 15 in the sixth.
  EXPECT_EQ(screen.screen().cell(1, 1).color(), 7);
  EXPECT_EQ(screen.screen().cell(1, 6).color(), 15);
}

TEST_F(HistoryIndexTest, FirstUseMakesTheFolderAndAFreshIndex) {
  ASSERT_TRUE(startConversationLog(state.log, state.currentDirectory, outside) == LogStart::Opened);
  EXPECT_EQ(state.log.name, "LOG00001");
  EXPECT_EQ(folder.read(kIndex), indexOf("LOG00002"));
  EXPECT_TRUE(folder.exists("HISTORY/LOG00001.LOG"));
  // The exact set also shows that no temporary index is left behind.
  EXPECT_EQ(entriesOf(folder.file("HISTORY")), (std::set<std::string>{"LOG00001.LOG", "ZORVHST.DAT"}));
}

fs::perms permissionsOf(const std::string& path) { return fs::status(path).permissions(); }

// Sets the umask for one test and gives the old one back.
class Umask {
 public:
  explicit Umask(mode_t mask) : old_(umask(mask)) {}
  // Runs even when a failed ASSERT leaves the test early, so that later tests in the process do
  // not inherit the mask.
  ~Umask() { umask(old_); }

 private:
  mode_t old_;
};

TEST_F(HistoryIndexTest, TheHistoryIsPrivateEvenWhereTheUmaskIsNot) {
  // A mask of 0 takes nothing away, so the modes checked below can come only from the program
  // itself.
  const Umask open(0);
  ASSERT_TRUE(startConversationLog(state.log, state.currentDirectory, outside) == LogStart::Opened);
  EXPECT_EQ(permissionsOf(folder.file("HISTORY")), fs::perms::owner_all);
  const fs::perms readWrite = fs::perms::owner_read | fs::perms::owner_write;
  EXPECT_EQ(permissionsOf(folder.file(kIndex)), readWrite);
  EXPECT_EQ(permissionsOf(folder.file("HISTORY/LOG00001.LOG")), readWrite);
}

TEST_F(HistoryIndexTest, FilesThatExistKeepTheirModes) {
  // This mask takes write permission from group and others, and the modes set below grant neither,
  // so a rewrite under it can keep them whole.
  const Umask usual(022);
  writeIndex(indexOf("LOG00004"));
  const fs::perms shared = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  // Set after the index is written, because the folder and the file first get whatever modes that
  // write gives them.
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
  // There is no comment line either: the first line alone is enough for a start.
  writeIndex("LOG00007\n");
  ASSERT_TRUE(startConversationLog(state.log, state.currentDirectory, outside) == LogStart::Opened);
  EXPECT_EQ(state.log.name, "LOG00007");
}

TEST_F(HistoryIndexTest, ALogIsNeverReplaced) {
  // The index names 9, but 9 and 10 are taken, so the search ends at 11. The index then moves on
  // from the number used, to 12, and not from the one it named.
  writeIndex(indexOf("LOG00009"));
  folder.write("HISTORY/LOG00009.LOG", "an old conversation\r\n");
  folder.write("HISTORY/LOG00010.LOG", "another\r\n");
  ASSERT_TRUE(startConversationLog(state.log, state.currentDirectory, outside) == LogStart::Opened);
  EXPECT_EQ(state.log.name, "LOG00011");
  EXPECT_EQ(state.log.number, 11);
  EXPECT_EQ(log("LOG00009"), "an old conversation\r\n");
  EXPECT_EQ(log("LOG00010"), "another\r\n");
  EXPECT_EQ(folder.read(kIndex), indexOf("LOG00012"));
  // The title with a two-digit number is 29 characters long; the starting time after it is left
  // out.
  EXPECT_EQ(log("LOG00011").substr(0, 29), "QMX-Zorva V3.86 log file #11.");
}

TEST_F(HistoryIndexTest, AfterTheLastNumberTheHistoryIsFull) {
  // 99998 is taken, so this start gets 99999. The number after it would need six digits, so the
  // index cannot move on and still names 99999.
  writeIndex(indexOf("LOG99998"));
  folder.write("HISTORY/LOG99998.LOG", "old\r\n");
  ASSERT_TRUE(startConversationLog(state.log, state.currentDirectory, outside) == LogStart::Opened);
  EXPECT_EQ(state.log.name, "LOG99999");
  state.log.file.close();
  EXPECT_EQ(folder.read(kIndex), indexOf("LOG99999")) << "the index keeps naming the last number";

  screen.typeKeys("x");
  // The second start finds the log of the last number there and has no further number to try, so
  // it refuses and leaves the logs and the index as they were.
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
    // The last reading is never removed, so further calls repeat it and front() stays valid. The
    // clock must be given at least one reading.
    if (readings_.size() > 1) readings_.pop_front();
    return next;
  }
  std::int64_t monotonicNs() const override { return 0; }
  void sleepMs(int) override {}

 private:
  // Mutable because now() is const and yet uses up a reading.
  mutable std::deque<DateTime> readings_;
};

TEST_F(HistoryIndexTest, DateAndTimeAreSeparateReadings) {
  // The title takes its date from the first reading and its time from the second, so a start at
  // midnight shows 31-Dec-2000 with 0:00:00. The third reading is the end of the conversation.
  ReadingsClock midnight({DateTime{2000, 12, 31, 0, 23, 59, 59}, DateTime{2001, 1, 1, 1, 0, 0, 0},
                          DateTime{2001, 1, 1, 1, 0, 31, 4}});
  // The fixture's own parts, with just the clock exchanged.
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
  // A plain file holds the folder's name, so nothing can be created under it.
  folder.write("HISTORY", "not a folder");
  try {
    (void)startConversationLog(state.log, state.currentDirectory, outside);
    FAIL() << "no error";
  } catch (const RuntimeError& error) {
    // The place names a temporary and not the index, because the index is written under another
    // name first. The middle of that name is the program's choice, so only its start and end are
    // compared.
    EXPECT_EQ(error.code(), RuntimeErrorCode::PathNotFound);
    // The temporary index that could not be written, in the folder named.
    EXPECT_TRUE(error.place().starts_with("writing ZORVHST.")) << error.place();
    EXPECT_TRUE(error.place().ends_with(".TMP in " + folder.file("HISTORY"))) << error.place();
  }
}

// Traps the real OS puts in a history folder, in process: a read-only
// index, an endless one (a link to /dev/zero) and a pipe. Nothing waits: an
// index that is no plain file is damaged before it is opened, and no more
// than 255 bytes are ever read. A file outside the history stands for
// anything a link could lead the program to overwrite.
TEST_F(HistoryIndexTest, RealTrapsInTheHistoryFolder) {
  const std::string bait = "the user's own file\n";
  const struct {
    const char* name;
    // Runs after the bait and a good index are written, so a trap can change or replace them.
    std::function<void(const TempFolder&)> set;
    LogStart outcome;
    // The exact names expected in the history folder afterwards, the trap's own included.
    std::set<std::string> entries;
    const char* logName = nullptr;
    // A read-only index is moved on all the same: a rename over it needs write permission on the
    // folder, not on the file.
    const char* indexAfter = nullptr;
  } traps[] = {
      {"a read-only index",
       [](const TempFolder& f) { fs::permissions(f.file("HISTORY/ZORVHST.DAT"), fs::perms::owner_read); },
       LogStart::Opened, {"LOG00005.LOG", "ZORVHST.DAT"}, "LOG00005", "LOG00006"},
      {"a link to the user's file at the next log",
       [](const TempFolder& f) { fs::create_symlink(f.file("bait"), f.file("HISTORY/LOG00005.LOG")); },
       LogStart::Opened, {"LOG00005.LOG", "LOG00006.LOG", "ZORVHST.DAT"}, "LOG00006", "LOG00007"},
      {"an endless index",
       [](const TempFolder& f) {
         // The index has to go first, since a link cannot be made at a name that exists. The pipe
         // below needs the same.
         fs::remove(f.file("HISTORY/ZORVHST.DAT"));
         fs::create_symlink("/dev/zero", f.file("HISTORY/ZORVHST.DAT"));
       },
       LogStart::DamagedIndex, {"ZORVHST.DAT"}},
      {"an index that is a pipe",
       [](const TempFolder& f) {
         fs::remove(f.file("HISTORY/ZORVHST.DAT"));
         // An ordinary open of this pipe for reading would wait for a writer, and none ever comes,
         // so a program that tried it would hang here.
         mkfifo(f.file("HISTORY/ZORVHST.DAT").c_str(), 0600);
       },
       LogStart::DamagedIndex, {"ZORVHST.DAT"}},
  };
  for (const auto& trap : traps) {
    SCOPED_TRACE(trap.name);
    TempFolder here;
    here.write("bait", bait);
    here.write(kIndex, indexOf("LOG00005"));
    trap.set(here);
    EXPECT_EQ(start(here), static_cast<int>(trap.outcome));
    state.log.file.close();
    EXPECT_EQ(here.read("bait"), bait);
    EXPECT_EQ(entriesOf(here.file("HISTORY")), trap.entries) << "no temporary index is left";
    // The rows with a damaged index name no log, and have nothing more to compare.
    if (trap.logName) {
      EXPECT_TRUE(log(here, trap.logName).starts_with("QMX-Zorva V3.86 log file #")) << log(here, trap.logName);
      EXPECT_EQ(here.read(kIndex), indexOf(trap.indexAfter));
    }
    // Only the row with the link at the next log expects LOG00006. The check uses symlink_status
    // because it looks at the link and not at the file it leads to.
    if (trap.entries.count("LOG00006.LOG")) {
      EXPECT_EQ(fs::symlink_status(here.file("HISTORY/LOG00005.LOG")).type(), fs::file_type::symlink)
          << "the trap is still the trap";
    }
  }
}

// Every fault of the history folder, on the in-memory file system: traps
// (links, folders, devices where files should be), a full disk, failed
// renames, reads and creations, and files that change between two calls.
// Whatever happens, the logs and the user's file hold what they held,
// nothing is written through a link, the index is whole (old or new), no
// temporary is left, and every file and folder is born private.
class HistoryFaultTest : public HistoryIndexTest {
 protected:
  static constexpr const char* kFolder = "/home/zorva/HISTORY";
  static std::string at(const std::string& name) { return std::string(kFolder) + "/" + name; }

  MemoryFiles memory;
  // Declared after the memory it is given, since members are built in the order of declaration.
  Outside there{console, clock, random, system, memory};
};

struct HistoryFault {
  const char* name;
  std::function<void(MemoryFiles&)> set;
  // Empty when the start is to end in a RuntimeError; the error then holds its number, and
  // otherwise stays 0.
  std::optional<LogStart> outcome;  // or:
  // In the table a refused read, rename or creation gives 5, a failed or cut write 101, a short
  // read 100 and a vanished index 2. A refused listing gives none, as the start goes on without
  // it.
  int error = 0;                    // the run-time error it stops with
  const char* logName = nullptr;    // the log opened, if any
  // The mark "*gone" means that no index is expected at all.
  const char* indexAfter = nullptr;  // nullptr: the index as it was
  // The mark "*caught" stands for the name held in the variable caught, which is not known until
  // the run.
  std::set<std::string> left = {};   // the fault's own entries, still there
};

TEST_F(HistoryFaultTest, NothingIsLostAndNothingIsWrittenThroughALink) {
  using Op = MemoryFiles::Op;
  const std::string bait = "the user's own file\r\n";
  const std::string oldLog = "QMX-Zorva V3.86 log file #4.\r\nan old conversation\r\n";
  const std::string index = indexOf("LOG00005");
  // Both strings are captured by copy, because the returned function runs long after the arguments
  // have gone.
  const auto link = [](const std::string& name, std::string target) {
    return [=](MemoryFiles& m) { m.putLink(at(name), target); };
  };
  std::string caught;  // a name the fault picked when it struck
  // The index is replaced before the log is created, and the rows depend on it: a failure up to
  // the rename leaves LOG00005 in the index, a later one LOG00006. With room for the index and ten
  // bytes more, the new index fits but the log's title does not, so a log is left behind although
  // the start fails.
  const HistoryFault faults[] = {
      {"a link that leads nowhere at the next log", link("LOG00005.LOG", "/home/zorva/gone"), LogStart::Opened, 0,
       "LOG00006", "LOG00007", {"LOG00005.LOG"}},
      {"a link to itself at the next log", link("LOG00005.LOG", "LOG00005.LOG"), LogStart::Opened, 0, "LOG00006",
       "LOG00007", {"LOG00005.LOG"}},
      {"a link to the user's file at the next log", link("LOG00005.LOG", "/home/zorva/bait"), LogStart::Opened, 0,
       "LOG00006", "LOG00007", {"LOG00005.LOG"}},
      {"a link to the user's file at the temporary index, put there as it is created",
       [&](MemoryFiles& m) {
         // The hook strikes at the creation itself, when the name has already been chosen. The
         // creation must fail on the link, and the start must go on under another temporary name.
         m.beforeNext(Op::CreateNew, ".TMP", [&](MemoryFiles& f, const std::string& path) {
           f.putLink(path, "/home/zorva/bait");
           caught = path.substr(path.rfind('/') + 1);
         });
       },
       LogStart::Opened, 0, "LOG00005", "LOG00006", {"*caught"}},
      {"a folder at the next log", [](MemoryFiles& m) { m.putFolder(at("LOG00005.LOG")); }, LogStart::Opened, 0,
       "LOG00006", "LOG00007", {"LOG00005.LOG"}},
      {"an endless index",
       [](MemoryFiles& m) {
         m.putOther("/dev/zero");
         m.putLink(at("ZORVHST.DAT"), "/dev/zero");
       },
       LogStart::DamagedIndex},
      {"an index that is a pipe", [](MemoryFiles& m) { m.putOther(at("ZORVHST.DAT")); }, LogStart::DamagedIndex},
      {"an index that is a folder", [](MemoryFiles& m) { m.putFolder(at("ZORVHST.DAT")); }, LogStart::DamagedIndex},
      {"links at every number left",
       [&](MemoryFiles& m) {
         // Both numbers that remain are taken by links, so the history counts as full, and the
         // index keeps naming 99998.
         m.putFile(at("ZORVHST.DAT"), indexOf("LOG99998"));
         m.putLink(at("LOG99998.LOG"), "/home/zorva/gone");
         m.putLink(at("LOG99999.LOG"), "/home/zorva/gone");
       },
       LogStart::HistoryFull, 0, nullptr, "LOG99998", {"LOG99998.LOG", "LOG99999.LOG"}},
      {"the next log's name taken by a link between the look and the creation",
       [](MemoryFiles& m) {
         // The name is free when the program looks and taken when it creates. The creation has to
         // notice this by itself, and the search then moves on to 6.
         m.beforeNext(Op::CreateNew, "LOG00005.LOG",
                      [](MemoryFiles& f, const std::string& path) { f.putLink(path, "/home/zorva/bait"); });
       },
       LogStart::Opened, 0, "LOG00006", "LOG00007", {"LOG00005.LOG"}},
      {"the next log begun by another run between the look and the creation",
       [&](MemoryFiles& m) {
         m.beforeNext(Op::CreateNew, "LOG00005.LOG",
                      [&](MemoryFiles& f, const std::string& path) { f.putFile(path, oldLog); });
       },
       LogStart::Opened, 0, "LOG00006", "LOG00007", {"LOG00005.LOG"}},
      {"a full disk before the index", [](MemoryFiles& m) { m.setRoom(0); }, std::nullopt, 101},
      {"a full disk in the middle of the index", [](MemoryFiles& m) { m.setRoom(20); }, std::nullopt, 101},
      {"a full disk at the log's title", [&](MemoryFiles& m) { m.setRoom(static_cast<std::int64_t>(index.size()) + 10); },
       std::nullopt, 101, nullptr, "LOG00006", {"LOG00005.LOG"}},
      {"a failed write of the index", [](MemoryFiles& m) { m.failNext(Op::Append, ".TMP", EIO); }, std::nullopt, 101},
      {"no room for a temporary index", [](MemoryFiles& m) { m.failNext(Op::CreateNew, ".TMP", ENOSPC); },
       std::nullopt, 101},
      {"a temporary name taken every time", [](MemoryFiles& m) { m.failNext(Op::CreateNew, ".TMP", EEXIST, 99); },
       std::nullopt, 5},
      {"a failed rename of the index", [](MemoryFiles& m) { m.failNext(Op::RenameOver, "ZORVHST.DAT", EIO); },
       std::nullopt, 101},
      {"a rename refused", [](MemoryFiles& m) { m.failNext(Op::RenameOver, "ZORVHST.DAT", EACCES); }, std::nullopt,
       5},
      {"an index that cannot be opened", [](MemoryFiles& m) { m.failNext(Op::Read, "ZORVHST.DAT", EACCES); },
       std::nullopt, 5},
      {"a short read of the index", [](MemoryFiles& m) { m.cutReads("ZORVHST.DAT", 3); }, std::nullopt, 100},
      {"an index that vanishes between the look and the read",
       [](MemoryFiles& m) {
         // The look has already found a plain file, so this is not a first use: the start stops
         // and does not make a fresh index.
         m.beforeNext(Op::Read, "ZORVHST.DAT", [](MemoryFiles& f, const std::string& path) { (void)f.remove(path); });
       },
       std::nullopt, 2, nullptr, "*gone"},
      {"a log that cannot be created", [](MemoryFiles& m) { m.failNext(Op::CreateNew, "LOG00005.LOG", EACCES); },
       std::nullopt, 5, nullptr, "LOG00006"},
      {"a folder that cannot be listed", [](MemoryFiles& m) { m.failNext(Op::List, "HISTORY", EACCES); },
       LogStart::Opened, 0, "LOG00005", "LOG00006"},
      {"temporaries left by killed runs, old and new",
       [](MemoryFiles& m) {
         m.putFile(at("ZORVHST.0000ABCD.TMP"), "LOG00003\r\n");
         m.putLink(at("ZORVHST.0000ABCE.TMP"), "/home/zorva/bait");
         m.putFile(at("ZORVHST.TMP"), "not one of ours\r\n");
         // At the start the first three are 3601 + 3600 = 7201 seconds old and ABCF exactly 3600.
         // Only ABCD goes: ABCE is a link, ZORVHST.TMP lacks the middle part of the name, and ABCF
         // is not yet more than an hour old.
         m.passTime(60 * 60 + 1);
         m.putFile(at("ZORVHST.0000ABCF.TMP"), "LOG00004\r\n");
         m.passTime(60 * 60);  // an hour exactly: not yet
       },
       LogStart::Opened, 0, "LOG00005", "LOG00006", {"ZORVHST.0000ABCE.TMP", "ZORVHST.TMP", "ZORVHST.0000ABCF.TMP"}},
  };
  for (const HistoryFault& fault : faults) {
    SCOPED_TRACE(fault.name);
    // Assigned and not built anew, because the fixture's Outside refers to this very object.
    memory = MemoryFiles();
    caught.clear();
    // With no mask, a creation that asked for too much would not be narrowed by luck.
    memory.setUmask(0);
    memory.putFile("/home/zorva/bait", bait, 0644);
    memory.putFile(at("ZORVHST.DAT"), index);
    memory.putFile(at("LOG00004.LOG"), oldLog);
    fault.set(memory);
    // Read after the fault is set, since some faults put another index in place; "unchanged" means
    // unchanged from here.
    const std::string indexBefore = memory.bytesAt(at("ZORVHST.DAT"));
    std::map<std::string, std::string> links;
    std::map<std::string, FileKind> kinds;
    for (const std::string& name : memory.namesIn(kFolder)) {
      // Records what is there before the start. Entries that a hook adds during the run are not
      // among them, so the kind check further down passes them by.
      kinds[name] = memory.kindAt(at(name));
      if (kinds[name] == FileKind::Link) links[name] = memory.linkAt(at(name));
    }

    int error = 0;
    // Stays empty if the start throws, which is what the rows with an error number expect.
    std::optional<LogStart> outcome;
    try {
      outcome = startConversationLog(state.log, "/home/zorva", there);
    } catch (const RuntimeError& failure) {
      error = failure.number();
    }
    EXPECT_EQ(outcome, fault.outcome);
    EXPECT_EQ(error, fault.error);
    state.log.file.close();

    EXPECT_EQ(memory.bytesAt("/home/zorva/bait"), bait);
    EXPECT_EQ(memory.bytesAt(at("LOG00004.LOG")), oldLog) << "an old log is kept";
    // Writing through a dangling link would have created this file.
    EXPECT_EQ(memory.kindAt("/home/zorva/gone"), FileKind::Missing) << "no link was followed";
    // The full list of the folder is put together from the old log, the fault's own entries, the
    // index and the new log. Any other name, such as a forgotten temporary, breaks the comparison.
    std::set<std::string> expected{"LOG00004.LOG"};
    for (const std::string& name : fault.left) expected.insert(name == "*caught" ? caught : name);
    const bool indexGone = fault.indexAfter && std::string(fault.indexAfter) == "*gone";
    if (!indexGone) {
      expected.insert("ZORVHST.DAT");
      // A row without an index of its own expects the bytes read before the start.
      EXPECT_EQ(memory.bytesAt(at("ZORVHST.DAT")), fault.indexAfter ? indexOf(fault.indexAfter) : indexBefore);
    }
    if (fault.logName) {
      expected.insert(std::string(fault.logName) + ".LOG");
      EXPECT_TRUE(memory.bytesAt(at(std::string(fault.logName) + ".LOG")).starts_with("QMX-Zorva V3.86 log file #"));
    }
    const std::vector<std::string> names = memory.namesIn(kFolder);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), expected) << "no temporary index is left";
    for (const auto& [name, target] : links) {
      EXPECT_EQ(memory.linkAt(at(name)), target) << name << " is still the trap";
    }
    for (const std::string& name : fault.left) {
      if (kinds.count(name)) {
        EXPECT_EQ(memory.kindAt(at(name)), kinds[name]) << name << " is still the trap";
      }
    }
    // The record was emptied with the memory, so these are the calls of this row alone. The
    // temporary index and the log must both ask for 0600 when they are created.
    for (const MemoryFiles::Call& call : memory.calls()) {
      if (call.op == Op::CreateNew) {
        EXPECT_EQ(call.mode, 0600u) << call.path;
      }
    }
  }
}

// The history is made private on first use: the folder with 0700, the
// index and the log with 0600, in the calls that create them.
TEST_F(HistoryFaultTest, FirstUseMakesAPrivateFolderAndAFailureStops) {
  memory.setUmask(0);
  // The parent has to be there, because the start makes only the history folder itself.
  memory.putFolder("/home/zorva");
  ASSERT_EQ(startConversationLog(state.log, "/home/zorva", there), LogStart::Opened);
  EXPECT_EQ(memory.modeAt(kFolder), 0700u);
  EXPECT_EQ(memory.modeAt(at("ZORVHST.DAT")), 0600u);
  EXPECT_EQ(memory.modeAt(at("LOG00001.LOG")), 0600u);
  std::vector<std::string> made;
  // Seven characters of each name are kept, which cuts off the changing part of a temporary's name
  // and turns LOG00001.LOG into "LOG0000". The modes appear in decimal: 448 is 0700 and 384 is
  // 0600.
  for (const MemoryFiles::Call& call : memory.calls()) {
    if (call.op == MemoryFiles::Op::MakeFolder || call.op == MemoryFiles::Op::CreateNew)
      made.push_back(call.path.substr(call.path.rfind('/') + 1, 7) + " " + std::to_string(call.mode));
  }
  // 0700 and 0600: the folder, the fresh index, the advanced one, the log.
  EXPECT_EQ(made, (std::vector<std::string>{"HISTORY 448", "ZORVHST 384", "ZORVHST 384", "LOG0000 384"}));

  state.log.file.close();
  MemoryFiles refusing;
  refusing.putFolder("/home/zorva");
  // The refusal strikes the making of the folder, the first thing a first use creates, so the
  // error names HISTORY and its parent and not an index.
  refusing.failNext(MemoryFiles::Op::MakeFolder, "HISTORY", EACCES);
  Outside refused{console, clock, random, system, refusing};
  try {
    (void)startConversationLog(state.log, "/home/zorva", refused);
    FAIL() << "no error";
  } catch (const RuntimeError& error) {
    // The number 5 is printed with three digits.
    EXPECT_EQ(error.line(), "Runtime error 005 at writing HISTORY in /home/zorva.");
  }
}

}  // namespace
}  // namespace zorva
