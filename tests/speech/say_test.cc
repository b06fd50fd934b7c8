#include "speech/say.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/speech_fixture.h"

namespace zorva {
namespace {

class SayTest : public SpeechFixture {
 protected:
  SayTest() {
    openLog();
    // No typo, no thinking pause: random(65) and random(36) answer 7.
    random.byDefault(7);
  }

  int count(const std::string& entry) const {
    return static_cast<int>(std::count(console.trace().begin(), console.trace().end(), entry));
  }
};

const std::string A(int n) { return std::string(n, 'A'); }
const std::string B(int n) { return std::string(n, 'B'); }
const std::string C(int n) { return std::string(n, 'C'); }

struct LayoutCase {
  const char* name;
  std::string line;
  std::vector<std::string> rows;  // screen rows from row 1, trailing blanks cut
  std::string log;                // the whole log, "" for none
  friend void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }
};

class SayLayout : public SayTest, public testing::WithParamInterface<LayoutCase> {};

TEST_P(SayLayout, ShowsAndLogsTheLine) {
  const LayoutCase& c = GetParam();
  say(ShortText(c.line), state.voice(), outside);
  for (std::size_t i = 0; i < c.rows.size(); ++i)
    EXPECT_EQ(screen.rowText(static_cast<int>(i) + 1), c.rows[i]) << "row " << i + 1;
  const int rows = static_cast<int>(c.rows.size());
  EXPECT_EQ(screen.rowText(rows + 1), "") << "nothing below the line";
  EXPECT_EQ(screen.cursorColumn(), 1);
  EXPECT_EQ(screen.cursorRow(), rows + 1) << "no further new line after a wrap";
  EXPECT_EQ(screen.textColor(), 15);
  EXPECT_EQ(logText(), c.log);
}

INSTANTIATE_TEST_SUITE_P(
    Say, SayLayout,
    testing::Values(
        LayoutCase{"Empty", "", {""}, "Zorva: \r\n"},
        LayoutCase{"LeadingSpaceAdded", "HELLO.", {" HELLO."}, "Zorva: HELLO.\r\n"},
        LayoutCase{"LeadingSpaceKept", " HELLO.", {" HELLO."}, "Zorva: HELLO.\r\n"},
        LayoutCase{"NoLogMark", "~ WHAT IS YOUR FIRST NAME:", {" WHAT IS YOUR FIRST NAME:"}, ""},
        LayoutCase{"NoLogMarkGetsNoSpace", "~NAME:", {"NAME:"}, ""},
        LayoutCase{"Exactly80", " " + A(79), {" " + A(79)}, "Zorva: " + A(79) + "\r\n"},
        // Character 79 a space: columns 79 and 80 blank, the word goes on in column 2.
        LayoutCase{"SpaceAt79", " " + A(77) + " " + B(4), {" " + A(77), " " + B(4)},
                   "Zorva: " + A(77) + " " + B(4) + "\r\n"},
        // A word over columns 80 and 81: a hyphen in column 80.
        LayoutCase{"WordOverColumn80", " " + A(78) + B(4), {" " + A(78) + "-", " " + B(4)},
                   "Zorva: " + A(78) + B(4) + "\r\n"},
        // Character 80 a space: columns 80 and 1 blank.
        LayoutCase{"SpaceAt80", " " + A(78) + " " + B(4), {" " + A(78), " " + B(4)},
                   "Zorva: " + A(78) + " " + B(4) + "\r\n"},
        // The word ends in column 80 and a space opens the next row: unchanged.
        LayoutCase{"WordEndsAt80", " " + A(79) + " " + B(4), {" " + A(79), " " + B(4)},
                   "Zorva: " + A(79) + " " + B(4) + "\r\n"},
        // The first boundary moves the text on; the second is judged afterwards.
        LayoutCase{"SecondBoundaryAfterTheFirst", " " + A(78) + " " + B(90),
                   {" " + A(78), " " + B(78) + "-", " " + B(12)},
                   "Zorva: " + A(78) + " " + B(90) + "\r\n"},
        // The third boundary is left to the console's wrap, mid-word.
        LayoutCase{"ThirdBoundaryUnadjusted", " " + A(79) + " " + B(79) + " " + C(90),
                   {" " + A(79), " " + B(79), " " + C(79), C(11)},
                   "Zorva: " + A(79) + " " + B(79) + " " + C(90) + "\r\n"}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

TEST_F(SayTest, LinesPastTheCapacityAreCut) {
  // 255 characters, then two more from the first boundary: 255 are shown.
  const std::string line = " " + A(77) + " " + B(176);
  say(ShortText(line), state.voice(), outside);
  EXPECT_EQ(screen.rowText(1), " " + A(77));
  EXPECT_EQ(screen.rowText(2), " " + B(78) + "-");
  EXPECT_EQ(screen.rowText(3), " " + B(79));
  EXPECT_EQ(screen.rowText(4), B(15));
  EXPECT_EQ(logText(), "Zorva: " + A(77) + " " + B(176) + "\r\n");
}

TEST_F(SayTest, LogLabelGrowsWithLongNames) {
  setPatient("MAXIMILIANUS");  // 12 letters
  say(ShortText(" HELLO."), state.voice(), outside);
  EXPECT_EQ(logText(), "Zorva       : HELLO.\r\n");
}

TEST_F(SayTest, LogsBeforeTheFirstCharacterShows) {
  std::vector<std::string> logAtFirstDelay;
  console.setOnDelay([&] {
    if (logAtFirstDelay.empty()) logAtFirstDelay.push_back(logText());
  });
  say(ShortText(" HI"), state.voice(), outside);
  ASSERT_EQ(logAtFirstDelay.size(), 1u);
  EXPECT_EQ(logAtFirstDelay[0], "Zorva: HI\r\n");
}

// One character, every draw scripted: the fade from dark grey through light
// grey to white, the delays and the click, in order.
TEST_F(SayTest, TypesEachCharacterWithFadeAndClick) {
  random.willDraw({7, 3, 4, 5, 7, 10, 1,    // the leading space
                   7, 8, 0, 14, 7, 49, 0});  // the X
  say(ShortText(" X"), state.voice(), outside);
  const std::vector<std::string> expected = {
      "color 8", "write  \b", "delay 20", "color 7", "write  \b", "delay 24",
      "color 15", "delay 20", "write  ", "tone 50", "delay 2", "off",
      "color 8", "write X\b", "delay 25", "color 7", "write X\b", "delay 20",
      "color 15", "delay 29", "write X", "tone 89", "delay 1", "off",
      "newline", "color 15"};
  EXPECT_EQ(console.trace(), expected);
  EXPECT_TRUE(random.scriptUsedUp());
  EXPECT_EQ(screen.screen().cell(2, 1).code, 'X');
  EXPECT_EQ(screen.screen().cell(2, 1).color(), 15);
}

TEST_F(SayTest, MistypesAndTakesItBack) {
  random.willDraw({7, 0, 0, 0, 7, 0, 0,  // the leading space
                   0, 2, 1, 3, 4,        // a typo at the X: C, not a space, its fade
                   5, 1, 50, 7, 0,       // two clicks with a wait between
                   0, 7, 0, 0});         // the backspace typed
  say(ShortText(" X"), state.voice(), outside);
  EXPECT_EQ(screen.rowText(1), " X");
  const std::vector<std::string>& trace = console.trace();
  const std::vector<std::string> typo = {
      "color 8", "write C\b", "delay 20", "color 7", "write C\b", "delay 24", "color 15", "write C",
      "tone 73", "delay 2", "off", "delay 130", "tone 75", "delay 1", "off",
      "delay 15", "write \b", "tone 40", "delay 1", "off",
      "color 8", "write X\b"};
  EXPECT_NE(std::search(trace.begin(), trace.end(), typo.begin(), typo.end()), trace.end());
  EXPECT_EQ(count("write \b"), 1);
}

TEST_F(SayTest, NoTypoOnTheFirstCharacterNorAroundTheFirstBoundary) {
  // Every random(65) answers 0; only positions 2 to 77 and 83 on may mistype.
  random.byDefault(0);
  say(ShortText(" " + A(84)), state.voice(), outside);
  std::vector<int> typoAt;
  int position = 0;
  const std::vector<std::string>& draws = random.draws();
  for (std::size_t i = 0; i < draws.size(); ++i) {
    if (draws[i] == "random(65)") ++position;
    if (draws[i] == "random(26)") typoAt.push_back(position);
  }
  std::vector<int> expected;
  for (int p = 2; p <= 87; ++p)  // 85 characters and the hyphen with its space
    if (p < 78 || p > 82) expected.push_back(p);
  EXPECT_EQ(typoAt, expected);
  EXPECT_EQ(screen.rowText(1), " " + A(78) + "-");
  EXPECT_EQ(screen.rowText(2), " " + A(6));
}

TEST_F(SayTest, ThinkingPauseOnlyAtSpaces) {
  // random(36) answers 0 for every character: a pause of 350 + random(950) after each space.
  random.byDefault(0);
  say(ShortText(" A B"), state.voice(), outside);
  EXPECT_EQ(count("delay 350"), 2);
}

TEST_F(SayTest, WithoutSoundTheSameDelaysAndNoTone) {
  say(ShortText(" I HEAR YOU."), state.voice(), outside);
  const std::int64_t withSound = screen.delayedMs();
  const std::int64_t delays = screen.delayCount();
  EXPECT_FALSE(screen.tones().empty());

  state.soundEnabled = false;
  screen.forgetRecords();
  say(ShortText(" I HEAR YOU."), state.voice(), outside);
  EXPECT_TRUE(screen.tones().empty());
  EXPECT_EQ(screen.delayedMs(), withSound);
  EXPECT_EQ(screen.delayCount(), delays);
}

// Without frames the fading copies of glyphs are not painted, yet every
// delay, tone and draw is the same and the screen ends the same: typos,
// wrapped rows and control codes (which move the cursor) included.
TEST_F(SayTest, WithoutFramesTheSameScreenDelaysAndDraws) {
  struct Run {
    std::string screen;
    int column, row;
    std::int64_t delayedMs, delays;
    std::vector<ToneEvent> tones;
    std::vector<std::string> draws;
    bool operator==(const Run&) const = default;
  };
  auto run = [this](const std::string& line, int answer, bool frames) {
    SteppingClock runClock;
    ScriptedConsole runScreen(runClock);
    runScreen.setShowsFrames(frames);
    ScriptedRandom runRandom;
    runRandom.byDefault(answer);
    Outside runOutside{runScreen, runClock, runRandom, system, files};
    say(ShortText(line), state.voice(), runOutside);
    return Run{runScreen.screenText(), runScreen.cursorColumn(), runScreen.cursorRow(), runScreen.delayedMs(),
               runScreen.delayCount(), runScreen.tones(), runRandom.draws()};
  };
  const std::string lines[] = {" I HEAR YOU.", " " + A(78) + B(90) + " " + C(70), " GO\b\bON\a AND\b\b\bON\t."};
  for (const std::string& line : lines)
    for (const int answer : {0, 1, 7}) {  // 0: a typo and a thinking pause wherever they may come
      const Run painted = run(line, answer, true);
      EXPECT_EQ(run(line, answer, false), painted) << line << ", draws answered " << answer;
    }
}

// The source is noted before the line reaches the log, where the author's
// trace reads it; a line shown only notes nothing.
TEST_F(SayTest, ALoggedLineNotesTheSourceOfItsVoice) {
  SpeechSource noted = SpeechSource::Other;
  std::vector<SpeechSource> notedAtWrite;
  state.log.file.setObserver([&](std::string_view) { notedAtWrite.push_back(noted); });
  say(ShortText("~ SHOWN ONLY"), Voice{state.log, true, SpeechSource::Greeting, &noted}, outside);
  EXPECT_EQ(noted, SpeechSource::Other);
  say(ShortText(" HELLO."), Voice{state.log, true, SpeechSource::Greeting, &noted}, outside);
  EXPECT_EQ(notedAtWrite, std::vector<SpeechSource>{SpeechSource::Greeting});
}

}  // namespace
}  // namespace zorva
