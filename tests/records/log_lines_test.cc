/*
 * Runs conversations through the speech and log functions and compares the log files they leave,
 * line by line. Each test opens a log in the fixture's folder, lets say(), patientTypes() or the
 * log functions add to it, closes it and reads it back with logLines(). They share the fixture's
 * state.log, so opening comes first, and the order of the calls is the order of the expected
 * lines.
 */
#include "records/log_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/history_index.h"
#include "speech/line_editor.h"
#include "speech/say.h"
#include "support/speech_fixture.h"

namespace zorva {
namespace {

class LogLinesTest : public SpeechFixture {
 protected:
  LogLinesTest() {
    random.byDefault(7);
    screen.setWindow(1, 4, 80, 23);
  }

  // The keys are queued before the read, so readPatientLine() finds them waiting. They must end in
  // \r, which completes the line; without it the read goes on waiting and the line is not logged.
  void patientTypes(const std::string& keys) {
    screen.writeText(" > ");
    screen.typeKeys(keys);
    readPatientLine(state.lines.rawLine, state.log, outside);
  }

  // The log's lines without their CR LF; a last line without CR LF is kept
  // with a mark, so that it shows.
  std::vector<std::string> logLines(const std::string& name) const {
    const std::string text = folder.read("HISTORY/" + name + ".LOG");
    std::vector<std::string> lines;
    std::size_t from = 0;
    // end + 2 steps over the CR LF, so two in a row give an empty string: "A\r\n\r\nB" becomes A,
    // an empty line and B with the mark.
    for (std::size_t end; (end = text.find("\r\n", from)) != std::string::npos; from = end + 2)
      lines.push_back(text.substr(from, end - from));
    if (from < text.size()) lines.push_back(text.substr(from) + "<no line end>");
    return lines;
  }
};

// Both labels are padded to the longer of the two names: DAN gets two blanks to match the five
// letters of Zorva, while JONATHAN, with eight, makes Zorva get three.
struct NameCase {
  std::string name;
  std::string zorva;    // Zorva's label
  std::string patient;  // the patient's label
};

TEST_F(LogLinesTest, AShortConversationIsLoggedLineByLine) {
  const NameCase cases[] = {
      {"DAN", "Zorva: ", "Dan  : "},
      {"ANNA", "Zorva: ", "Anna : "},
      {"DAVID", "Zorva: ", "David: "},
      {"JONATHAN", "Zorva   : ", "Jonathan: "},
      {"MAXIMILIANUS", "Zorva       : ", "Maximilianus: "},
  };
  for (const NameCase& c : cases) {
    clock.set(DateTime{2000, 6, 5, 0, 9, 7, 3});
    ASSERT_TRUE(startConversationLog(state.log, state.currentDirectory, outside) == LogStart::Opened);
    setPatient(c.name);
    logPatientRecord(state.log, state.patientName);
    say(ShortText(" GOOD MORNING, " + c.name + "."), state.voice(), outside);
    patientTypes("I am sad.\r");
    // A text that starts with ~ is shown but not logged, so the expected lines skip it.
    say(ShortText("~ THIS IS SHOWN ONLY."), state.voice(), outside);
    say(ShortText("WHY ARE YOU SAD?"), state.voice(), outside);
    patientTypes("\r");
    say(ShortText(" DO YOU REALLY WANT TO QUIT?"), state.voice(), outside);
    logDecision(state.log, state.patientNameShown, Decision::Quit);
    say(ShortText(" GOODBYE!"), state.voice(), outside);
    clock.set(DateTime{2000, 6, 5, 0, 9, 31, 40});
    endConversationLog(state.log, outside);

    const std::string shown = state.patientNameShown.str();
    const std::vector<std::string> expected = {
        "QMX-Zorva V3.86 log file #" + std::to_string(state.log.number) + ".",
        "Starting time: 5-Jun-2000, 9:07:03.",
        "",
        "Patient: " + c.name + ".",
        "",
        c.zorva + "GOOD MORNING, " + c.name + ".",
        c.patient + "I am sad.",
        c.zorva + "WHY ARE YOU SAD?",
        c.patient,
        c.zorva + "DO YOU REALLY WANT TO QUIT?",
        shown + " decided to quit.",
        c.zorva + "GOODBYE!",
        "",
        "Conversation ended at: 9:31:40.",
    };
    EXPECT_EQ(logLines(state.log.name.str()), expected) << c.name;
  }
}

TEST_F(LogLinesTest, DecisionsAndTheMannersEnding) {
  ASSERT_TRUE(startConversationLog(state.log, state.currentDirectory, outside) == LogStart::Opened);
  setPatient("ANNA");
  logDecision(state.log, state.patientNameShown, Decision::Continue);
  logDecision(state.log, state.patientNameShown, Decision::NewPatient);
  logMannersEnding(state.log);
  state.log.file.close();
  const std::vector<std::string> lines = logLines("LOG00001");
  // Opening the log writes two lines, the heading and the starting time, which are skipped here.
  // No blank line follows them because logPatientRecord() is not called.
  const std::vector<std::string> tail(lines.begin() + 2, lines.end());
  const std::vector<std::string> expected = {
      "Anna decided to continue with the conversation.",
      "Anna decided to restart QMX-Zorva with a new patient.",
      "Zorva ended the conversation.",
  };
  EXPECT_EQ(tail, expected);
}

TEST_F(LogLinesTest, CodePage437BytesAreLoggedAsTheyAre) {
  ASSERT_TRUE(startConversationLog(state.log, state.currentDirectory, outside) == LogStart::Opened);
  say(ShortText(" CAF\x82 \xC4\xC4"), state.voice(), outside);
  state.log.file.close();
  EXPECT_EQ(logLines("LOG00001").back(), "Zorva: CAF\x82 \xC4\xC4");
}

}  // namespace
}  // namespace zorva
