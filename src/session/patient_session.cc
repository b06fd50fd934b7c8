/*
 * Takes a new patient from the opening of the log to the empty window in which the talk runs. The
 * log is opened before the name is asked, so a failure there ends the set-up early and the name
 * can be recorded as soon as it is accepted. The steps pass values on through the screen and
 * SessionState: the prompt's length fixes the input column, and the row where the greeting ends
 * fixes the upper rule and the window's top. The name in small letters is stored last, so the
 * steps before it still see the previous patient's.
 */
#include "session/patient_session.h"

#include <array>
#include <string>
#include <string_view>

#include "calendar/calendar_word.h"
#include "common/clock.h"
#include "common/outside.h"
#include "common/random.h"
#include "common/runtime_error.h"
#include "common/system_info.h"
#include "common/words.h"
#include "console/console.h"
#include "knowledge/topic_memory.h"
#include "records/history_index.h"
#include "records/log_lines.h"
#include "remarks/opening_remarks.h"
#include "session/history_home.h"
#include "session/session_state.h"
#include "speech/notice.h"
#include "speech/say.h"

namespace zorva {

namespace {

constexpr int kNameLineLength = 79;
constexpr unsigned char kRule = 196;
constexpr std::string_view kLogKeyPrompt = "Press any key to terminate...";

constexpr std::array<std::string_view, 5> kDamagedIndexMessage = {
    "Error while processing ZORVHST.DAT file.",
    "To fix this error, delete all files in the history folder, and create a new",
    "file named ZORVHST.DAT. Edit the file and type \"none\" at the top of it.",
    "Then, run QMX-Zorva again.",
    "",
};

constexpr std::array<std::string_view, 5> kHistoryFullMessage = {
    "The history folder is full: every log number up to LOG99999 is taken.",
    "To go on, move the logs out of the history folder, then edit ZORVHST.DAT and",
    "type \"none\" at the top of it. No log has been replaced.",
    "Then, run QMX-Zorva again.",
    "",
};

// Reads names at the prompt until one is accepted; empty for the exit word.
std::string readName(int nameColumn, Console& console) {
  for (;;) {
    console.moveCursor(nameColumn, 1);
    // A refused name may have run far along the row, so 255 blanks go over it; the cursor then has
    // to be put back to the input column.
    console.writeText(std::string(255, ' '));
    console.moveCursor(nameColumn, 1);
    console.setTextColor(kLightGrey);
    const std::string name = upperCased(console.readLine(kNameLineLength));
    // Tested before plausibility, which would refuse this word for having no vowel. The empty
    // result cannot be mistaken for a name, since an accepted one has at least three letters.
    if (name == "QXQ") return {};
    if (isPlausibleName(name)) return name;
  }
}

// The prompt and the name are erased from both ends towards the middle.
void wipeNameLine(int total, Outside& outside) {
  Console& console = outside.console;
  console.setTextColor(kWhite);
  // The text fills columns 1 to total - 1, so column i pairs with total - i. With total 21, ten
  // passes blank 1 to 10 and 20 down to 11; with total 20 the last pass blanks column 10 twice.
  for (int i = 1; i <= total / 2; ++i) {
    console.delayMs(15 + outside.random.random(10));
    console.moveCursor(i, 1);
    console.writeText(" ");
    console.moveCursor(total - i, 1);
    console.writeText(" ");
  }
}

void drawRules(int ruleRow, Outside& outside) {
  Console& console = outside.console;
  const std::string rule(1, static_cast<char>(kRule));
  // Each rule grows from both edges and closes at columns 40 and 41. The pause follows each row's
  // pair of cells, so there are 80 pauses and 80 draws in all.
  for (int i = 1; i <= 40; ++i) {
    for (int row : {ruleRow, 24}) {
      console.moveCursor(i, row);
      console.writeText(rule);
      console.moveCursor(81 - i, row);
      console.writeText(rule);
      console.delayMs(9 + outside.random.random(5));
    }
  }
}

void greet(SessionState& state, Outside& outside) {
  Console& console = outside.console;
  console.clearWindow();
  console.delayMs(15);
  calendarWord(state.sessionTimeWord, outside.clock.now(), outside.random);
  // The year is tested first, so up to 2006 no number is drawn here and the draws after it shift
  // accordingly; later it is one chance in 28.
  if (outside.clock.now().year > 2006 && outside.random.random(28) == 0) {
    say(" THIS IS AMAZING! THIS PROGRAM IS SO OLD AND YOU STILL USE IT? I MADE IT IN 2000!",
        state.voice(SpeechSource::Greeting), outside);
    say(" HEY! WAS IT SO SUCCESSFUL OR WHAT? ANYWAYS, ENJOY OLDIES!", state.voice(SpeechSource::Greeting), outside);
    console.newLine();
  }
  say(greetingRemark(state.sessionTimeWord, state.patientName, outside.random), state.voice(SpeechSource::Greeting),
      outside);
  // Drawn afresh once the greeting is spoken: the word left in the state for later use need not be
  // the one the patient was greeted with.
  calendarWord(state.sessionTimeWord, outside.clock.now(), outside.random);
}

}  // namespace

void chooseNamePrompt(SessionState& state, Outside& outside) {
  // During the set-up patientName still belongs to the previous conversation, because the new name
  // is read only after this prompt is shown.
  const ShortText prompt = namePrompt(state.patientName, outside.random);
  outside.console.clearWindow();
  outside.console.setTextColor(kWhite);
  state.namePrompt = prompt;
}

bool openConversationLog(SessionState& state, Outside& outside) {
  LogStart start = LogStart::Opened;
  try {
    // Preparing the folder and starting the log share one try block, so a RuntimeError from either
    // is rethrown with the advice about the history folder added.
    start = startConversationLog(state.log, prepareHistoryHome(state, outside.files), outside);
  } catch (const RuntimeError& error) {
    throw withHistoryHomeAdvice(error, state, outside.system.installedDataFolder());
  }
  if (start == LogStart::Opened) return true;
  outside.console.setTextColor(kLightGrey);
  showNotice(outside.console, start == LogStart::DamagedIndex ? kDamagedIndexMessage : kHistoryFullMessage,
             kLogKeyPrompt);
  return false;
}

bool isPlausibleName(std::string_view nameLine) {
  int letters = 0;
  int vowels = 0;
  for (char c : nameLine) {
    c = upperCased(c);
    if (!isCapital(c)) return false;
    ++letters;
    if (std::string_view("AEIOU").find(c) != std::string_view::npos) ++vowels;
  }
  // The vowel count is tested before it divides. The division drops the remainder: 11 letters with
  // 2 vowels give 5 and pass, 12 with 2 give 6 and fail. Y counts as a consonant, so "Lynn" is
  // refused, as is an empty line.
  return letters >= 3 && letters <= 12 && vowels > 0 && vowels < letters && letters / vowels <= 5;
}

bool startPatientSession(SessionState& state, Outside& outside) {
  Console& console = outside.console;
  emptyTopicMemory(state.topics);
  if (!openConversationLog(state, outside)) return false;
  // Puts quoteCount back to -2, the value by which the turn loop knows the first turn and clears
  // the previous patient's line.
  state.conversation = {};

  chooseNamePrompt(state, outside);
  const int nameColumn = state.namePrompt.length() + 1;
  say(state.namePrompt, state.voice(SpeechSource::NamePrompt), outside);
  const std::string name = readName(nameColumn, console);
  if (name.empty()) {
    state.log.file.close();
    return false;
  }
  state.patientName = name;
  labelLog(state.log, state.patientName, state.patientNameShown);
  logPatientRecord(state.log, state.patientName);
  wipeNameLine(nameColumn + static_cast<int>(name.size()), outside);

  greet(state, outside);
  int ruleRow = console.cursorRow();
  // A greeting that leaves the cursor on row 2 gets a blank row before the rule, which puts the
  // rule on row 3 and the window's top on row 4.
  if (ruleRow == 2) {
    console.newLine();
    ruleRow = 3;
  }
  drawRules(ruleRow, outside);
  console.moveCursor(1, ruleRow);
  console.setTextColor(kLightGrey);
  console.newLine();
  // Read before setWindow, while the rows are still those of the whole screen. The window stops at
  // 23 because the lower rule stands on row 24.
  state.windowTop = console.cursorRow();
  console.setWindow(1, state.windowTop, kScreenColumns, 23);

  // The name is in capitals here, so "ANNA" becomes "Anna". It cannot be empty, since the exit
  // word has already returned; substr(1) would throw on an empty string.
  ShortText shown(255, name.substr(0, 1));
  for (char c : name.substr(1)) shown.append(static_cast<unsigned char>(lowerCased(c)));
  state.patientNameShown = shown;
  // The first labelLog call had only the old patientNameShown to pass, so the log is labelled
  // again now that the new one is stored.
  labelLog(state.log, state.patientName, state.patientNameShown);

  console.writeText(" ");
  console.delayMs(280);
  console.writeText("\b");
  return true;
}

}  // namespace zorva
