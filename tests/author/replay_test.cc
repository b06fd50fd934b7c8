/*
 * Runs whole conversations from typed lines and checks the transcript, the error text and the exit
 * code. Most tests go through replayCommand with a small ZORVA.DAT written to a temporary folder;
 * the echo figures and the comparison of frames call the functions of author/replay.h directly.
 * Exit code 0 means the replay ran to its end, 1 that data could not be used or output not
 * written, and 2 that the arguments were refused. Replies are drawn by seed, so tests either use
 * groups whose replies all suit the check or leave the reply number open.
 */
#include "author/replay_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "author/replay.h"
#include "common/fixed_system_info.h"
#include "common/memory_files.h"
#include "platform/posix_files.h"
#include "support/temp_folder.h"

namespace zorva {
namespace {

// googletest builds a new fixture for each test, so a test may overwrite ZORVA.DAT in its folder
// without touching the others.
class ReplayTest : public ::testing::Test {
 protected:
  // Gives four groups: I AM with two templates, MY DOG with a reply that names the key, BYE with
  // only the quit reply, and the fallback. The pairs of replies give the seed something to choose
  // between. Binary mode keeps the written CR LF as it is.
  ReplayTest() {
    std::ofstream file(folder.path() + "/ZORVA.DAT", std::ios::binary);
    for (const char* record : {"K I AM", "R WHY DO YOU SAY YOU ARE *?", "R HOW LONG HAVE YOU BEEN *?", "K MY DOG",
                               "R SO \\ IS ON YOUR MIND.", "K BYE",
                               "R X949", "K Klast", "R PLEASE GO ON.", "R I SEE."})
      file << record << "\r\n";
  }

  // The data folder goes in as the first argument; args is a copy, so the caller's list stays as
  // it was. Only the transcript is returned, so tests that look at the error text call
  // replayCommand themselves.
  std::string replay(std::vector<std::string> args, const std::string& lines, int expectedCode = 0) {
    args.insert(args.begin(), folder.path());
    std::istringstream in(lines);
    std::ostringstream out, errors;
    EXPECT_EQ(replayCommand(args, system, files, in, out, errors), expectedCode) << errors.str();
    return out.str();
  }

  // Declared before the other members and built before the constructor's body, which already
  // writes into it.
  TempFolder folder;
  FixedSystemInfo system;
  PosixFiles files;
};

TEST_F(ReplayTest, SameSeedSameTranscriptAnotherSeedAnother) {
  // The fourth line reaches BYE, whose only reply is X949. The conversation must go on after it,
  // so the fifth line has to appear in the transcript too.
  const std::string lines = "I am sad\nI am tired of it all\nthe weather is grey\nbye now then\nI am here\n";
  const std::string first = replay({"--seed", "1"}, lines);
  EXPECT_EQ(first, replay({"--seed", "1"}, lines));
  // Two seeds may well choose the same replies in so short a talk. This relies on seeds 1 and 2
  // parting on these lines, so a change in the order or number of draws can make it fail.
  EXPECT_NE(first, replay({"--seed", "2"}, lines));
  EXPECT_EQ(first.find('\r'), std::string::npos);
  EXPECT_NE(first.find("Dan  : I am tired of it all\n"), std::string::npos);
  EXPECT_NE(first.find("Dan decided to continue with the conversation.\n"), std::string::npos);
  // The exit word that ends the replay is no line of the patient's.
  EXPECT_EQ(first.find("Dan  : qxq\n"), std::string::npos) << first;
  EXPECT_NE(first.find("Dan  : I am here\n"), std::string::npos);
}

TEST_F(ReplayTest, ExplainNamesTheSourceOfEveryZorvaLine) {
  const std::string out = replay({"--explain", "--name", "Jonathan", "--date", "2001-12-25 20:15"},
                                 "I am happy to be here today\nxyz abc def\n");
  EXPECT_NE(out.find("Patient: JONATHAN."), std::string::npos);
  EXPECT_NE(out.find("Starting time: 25-Dec-2001, 20:15:"), std::string::npos);
  EXPECT_NE(out.find("  = greeting\n"), std::string::npos);
  // The text stops before the reply number, because either template of the group may be drawn.
  EXPECT_NE(out.find("  = key \" I AM \" group 1 reply "), std::string::npos);
  std::istringstream lines(out);
  std::string line, previous;
  while (std::getline(lines, line)) {
    // Looks one line back: whenever the line before began with Zorva, this one must be its
    // explanation. The patient is called Jonathan here, so the prefix marks the program's lines
    // alone.
    if (previous.rfind("Zorva", 0) == 0) {
      EXPECT_EQ(line.substr(0, 4), "  = ") << previous;
    }
    previous = line;
  }
}

TEST_F(ReplayTest, APatientNamedZorvaKeepsHerLinesUnexplained) {
  const std::string out = replay({"--explain", "--name", "Zorva"}, "I am happy to be here today\n");
  // The typed line begins just like one of the program's own. An explanation must therefore follow
  // from who speaks, not from the name at the start of the line.
  const std::string typed = "Zorva: I am happy to be here today\n";
  const std::size_t at = out.find(typed);
  ASSERT_NE(at, std::string::npos) << out;
  EXPECT_NE(out.substr(at + typed.size(), 4), "  = ") << out;
  EXPECT_EQ(out.find("qxq"), std::string::npos) << out;
}

TEST_F(ReplayTest, TheClicksOfTheConversationGoToAWavFile) {
  const std::string wav = folder.file("clicks.wav");
  const std::string transcript = replay({"--wav", wav}, "I am sad\n");
  EXPECT_NE(transcript.find("Dan  : I am sad\n"), std::string::npos) << transcript;
  std::ifstream file(wav, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  // The samples are read from byte 44 on, after the header, so a longer file is needed to hold any
  // sound.
  ASSERT_GT(bytes.size(), 44u);
  EXPECT_EQ(bytes.substr(0, 4), "RIFF");
  // Every letter Zorva types clicks: short runs of sound in long silence.
  int sounding = 0;
  // Two bytes make one sample, which counts as sounding when either byte is not zero.
  for (std::size_t at = 44; at + 1 < bytes.size(); at += 2) sounding += bytes[at] != 0 || bytes[at + 1] != 0;
  EXPECT_GT(sounding, 100);
  // Half the bytes after the header is the number of samples, and fewer than a tenth of those may
  // sound. A file of 100044 bytes has 50000 samples, so the count must stay below 5000.
  EXPECT_LT(sounding, static_cast<int>(bytes.size() - 44) / 2 / 10);

  std::istringstream in("");
  std::ostringstream out, errors;
  // The folder for the WAV file does not exist. That ends with code 1, not 2, because the argument
  // itself is well formed.
  EXPECT_EQ(replayCommand({folder.path(), "--wav", folder.file("no/such/folder/x.wav")}, system, files, in, out, errors),
            1);
  EXPECT_NE(errors.str().find("cannot write"), std::string::npos) << errors.str();
}

// Each reply to a patient line counts once: an echo of the line, the key
// named by the template, or neither (the fallback's stock reply).
TEST_F(ReplayTest, EchoFiguresCountWhatTheRepliesTookUp) {
  ReplayOptions options;
  options.dataDirectory = folder.path();
  // Both I AM replies hold * and neither fallback reply does, so the counts do not depend on which
  // reply is drawn.
  const EchoFigures figures = replayEchoFigures(options, files, {
                                                             "I am tired of the rain today",
                                                             "I am happy to be here now",
                                                             "the weather is grey and cold here",
                                                             "nothing much to tell you about",
                                                             "I am glad we talked for a while",
                                                             "my dog keeps barking at night",
                                                         });
  EXPECT_EQ(figures.replies, 6);
  EXPECT_EQ(figures.echoing, 3);
  // The three echoes and the MY DOG reply, which names the key through its backslash but does not
  // echo the line.
  EXPECT_EQ(figures.withKey, 4);
  // The third and fourth lines both get the fallback; the echo of the fifth ends that run.
  EXPECT_EQ(figures.longestRunWithout, 2);

  options.dataDirectory = folder.path() + "/nowhere";
  // A folder without a data file gives zero figures rather than a failure the caller must catch.
  EXPECT_EQ(replayEchoFigures(options, files, {"I am here"}).replies, 0);
}

// The replay's history lies in memory: on disk it only reads the data file,
// and makes no folder and no file anywhere (no scratch folder either).
TEST_F(ReplayTest, WritesNothingOnDisk) {
  // Stands in for the disk and records each call, so even a file made and deleted again would show
  // up in the log, though not in the names left at the end.
  MemoryFiles disk;
  disk.putFile("/data/ZORVA.DAT", "K I AM\r\nR WHY DO YOU SAY YOU ARE *?\r\nK Klast\r\nR PLEASE GO ON.\r\n");
  std::istringstream in("I am tired\n");
  std::ostringstream out, errors;
  ASSERT_EQ(replayCommand({"/data"}, system, disk, in, out, errors), 0) << errors.str();
  EXPECT_NE(out.str().find("WHY DO YOU SAY YOU ARE TIRED?"), std::string::npos) << out.str();
  for (const MemoryFiles::Call& call : disk.calls()) {
    // A list of what is allowed, not of what is forbidden: any other operation, also one added
    // later, fails the test until it is put here.
    const bool looks =
        call.op == MemoryFiles::Op::Read || call.op == MemoryFiles::Op::Status || call.op == MemoryFiles::Op::List;
    EXPECT_TRUE(looks) << "a change on disk: " << call.path;
  }
  EXPECT_EQ(disk.namesIn("/"), std::vector<std::string>{"data"});
  EXPECT_EQ(disk.namesIn("/data"), std::vector<std::string>{"ZORVA.DAT"});
}

TEST_F(ReplayTest, UnreadableArgumentsAreRefused) {
  // The month 13 and 29 February of 2001, which is no leap year, show that dates are checked
  // against the calendar and not just for their shape. The exit word qxq is refused as a name, and
  // --wav lacks its value.
  const std::vector<std::vector<std::string>> refused = {
      {"--seed", "x1"},  {"--date", "2001-13-01 10:00"}, {"--date", "2001-02-29 10:00"},
      {"--frobnicate"},  {"--name", "Al"},               {"--name", "qxq"}, {"--wav"},
  };
  for (const auto& args : refused) replay(args, "", 2);
  replay({"--date", "2000-02-29 10:00"}, "", 0);  // a leap day: the clock check turns it down
}

// Nothing to play is no success: the loader's own words go to errors.
TEST_F(ReplayTest, ADataFileTheLoaderRefusesEndsWithItsMessage) {
  const std::string good = "K HELLO\r\nR HI.\r\nK Klast\r\nR GO ON.\r\n";
  std::string utf16 = "\xff\xfe";
  // Each character is followed by a zero byte, as in little-endian UTF-16 after its byte order
  // mark, so K becomes 4B 00 and no record begins as the loader expects.
  for (const char c : good) utf16 += std::string{c, '\0'};
  // One case checks one message. UTF-16 stands here twice because its replay must report both the
  // invalid record and the missing key.
  const struct {
    std::string name, bytes, message;
  } cases[] = {
      {"empty", "", "Data file error: no key found in ZORVA.DAT."},
      {"Ctrl-Z first", "\x1a" + good, "Data file error: no key found in ZORVA.DAT."},
      {"fallback without replies", "K Klast\r\n", "Data file error: the last key has no replies."},
      {"UTF-16", utf16, "Data file error: no key found in ZORVA.DAT."},
      {"UTF-16", utf16, "Error reading ZORVA.DAT, invalid record ID."},
  };
  for (const auto& c : cases) {
    // A new folder for each case, so no data file is left over from the one before.
    TempFolder refused;
    refused.write("ZORVA.DAT", c.bytes);
    std::istringstream in("I am sad\n");
    std::ostringstream out, errors;
    EXPECT_EQ(replayCommand({refused.path()}, system, files, in, out, errors), 1) << c.name;
    // A refused data file must not leave the beginning of a transcript behind.
    EXPECT_EQ(out.str(), "") << c.name;
    EXPECT_NE(errors.str().find(c.message + "\n"), std::string::npos) << c.name << "\n" << errors.str();
  }
}

TEST_F(ReplayTest, AClockSetTooEarlySaysSoAndEndsInOrder) {
  std::istringstream in("I am sad\n");
  std::ostringstream out, errors;
  // The date is well formed, so it is not refused with code 2. The conversation's own clock check
  // turns it down, and that still counts as an orderly end with code 0.
  EXPECT_EQ(replayCommand({folder.path(), "--date", "1999-12-31 23:00"}, system, files, in, out, errors), 0);
  EXPECT_NE(errors.str().find("Please set the internal date of your computer correctly"), std::string::npos);
}

TEST_F(ReplayTest, ExplainNamesATenderReply) {
  // Opening the file again empties it, so this base replaces the one from the constructor. The T
  // record marks group 2 as tender.
  std::ofstream(folder.path() + "/ZORVA.DAT", std::ios::binary)
      << "K SAD\r\nR WHY SAD?\r\nK LONELY\r\nT\r\nR I AM HERE.\r\nR I LISTEN.\r\nK Klast\r\nR GO ON.\r\n";
  const std::string out = replay({"--explain"}, "I feel so lonely tonight\n");
  EXPECT_NE(out.find("  = tender key \" LONELY \" group 2 reply "), std::string::npos) << out;
}

TEST_F(ReplayTest, ControlBytesOfTheDataFileAreShownEscaped) {
  // The escape and bell bytes in the reply would be obeyed by a terminal that shows the
  // transcript, so they have to come out as visible text.
  std::ofstream(folder.path() + "/ZORVA.DAT", std::ios::binary)
      << "K I AM\r\nR \x1b]0;PWNED\x07WHY ARE YOU *?\x1b[2J\r\nK Klast\r\nR GO ON.\r\n";
  const std::string out = replay({"--explain"}, "I am sad\nthe weather\n");
  // The cast matters where char is signed: bytes from 128 up would be negative there and be taken
  // for control bytes.
  for (const char c : out)
    EXPECT_FALSE((static_cast<unsigned char>(c) < 32 && c != '\n') || c == 127) << int(c) << "\n" << out;
  // The template is still filled in between the escaped bytes: * becomes SAD.
  EXPECT_NE(out.find("\\x1b]0;PWNED\\x07WHY ARE YOU SAD?\\x1b[2J"), std::string::npos) << out;
}

// The replay paints no frames nobody sees (the fades, the pause's animation,
// the header's redraw), yet every draw and wait is made as before: the
// conversation is the same, byte for byte, as with every frame painted.
std::string replayed(const ReplayOptions& options, const std::string& lines) {
  std::istringstream in(lines);
  std::ostringstream out, errors;
  PosixFiles disk;
  EXPECT_EQ(replay(options, disk, in, out, errors), 0) << errors.str();
  return out.str();
}

// options is a copy, so switching the frames here does not reach the caller. The painted run is
// the reference.
void expectSameWithAndWithoutFrames(ReplayOptions options, const std::string& lines, const std::string& what) {
  options.showFrames = true;
  const std::string painted = replayed(options, lines);
  options.showFrames = false;
  EXPECT_EQ(replayed(options, lines), painted) << what << ", seed " << options.seed;
}

TEST(ReplayFramesTest, ShippedCorporaReplayTheSameWithoutFrames) {
  for (const char* name : {"patient_lines.txt", "patient_lines_2.txt"}) {
    std::ifstream file(std::string(ZORVA_SOURCE_DIR "/tests/data/") + name, std::ios::binary);
    const std::string lines((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // A corpus that cannot be opened reads as empty, and two empty conversations would agree
    // without testing anything.
    ASSERT_GT(lines.size(), 1000U) << name;
    ReplayOptions options;
    options.dataDirectory = ZORVA_SOURCE_DIR "/data";
    expectSameWithAndWithoutFrames(options, lines, name);  // seed 1, unexplained
    options.explain = true;
    for (const std::uint64_t seed : {1, 2, 3, 7, 42}) {
      options.seed = seed;
      expectSameWithAndWithoutFrames(options, lines, name + std::string(" explained"));
    }
  }
}

}  // namespace
}  // namespace zorva
