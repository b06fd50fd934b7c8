/*
 * Carries a conversation through its end, by the patient's wish or by Zorva's for bad manners, and
 * returns the Outcome the caller acts on. Both ways speak first, then show a prompt in the bottom
 * window, and share closeProgram and newPatient as the last step. The console's window and cursor
 * are shared state: cursor positions count from the corner of the window set last, so the order of
 * the window calls matters. The closing log lines are written before endConversationLog, which
 * each path that ends the conversation calls once.
 */
#include "session/conversation_end.h"

#include <array>
#include <string>
#include <string_view>

#include "common/outside.h"
#include "common/random.h"
#include "console/console.h"
#include "console/key_wait.h"
#include "records/history_index.h"
#include "records/log_lines.h"
#include "remarks/closing_remarks.h"
#include "session/session_state.h"
#include "speech/analyzing_pause.h"
#include "speech/running_highlight.h"
#include "speech/say.h"

namespace zorva {

namespace {

constexpr std::string_view kMenuText = "Quit / Continue / New patient";
constexpr BottomPrompt kRestartPrompt{" Press any key to restart Zorva with a new patient...", 14};
constexpr BottomPrompt kTerminatePrompt{" Press any key to terminate Zorva...", 22};
constexpr BottomPrompt kMannersPrompt{" Press N for a new patient or any other key to terminate Zorva...", 8};

// The short-conversation goodbyes: the pieces of each line, where "^" stands
// for the session's time word and "|" for the patient's name.
constexpr std::array<std::string_view, 15> kShortGoodbyes = {
    " I'M SO SORRY YOU NEED TO LEAVE SO EARLY! HAVE A BEAUTIFUL ^.",
    " HMM... GOING AWAY SO SOON? HAVE A NICE ^. SEE YOU LATER!",
    " I WISH YOU COULD STAY A LITTLE MORE, BUT IF YOU REALLY GOT TO GO... GOODBYE!",
    " ARE YOU SURE? LEAVING SO SOON??? WELL... HAVE A NICE ^! BYE BYE!",
    " |? LEAVING ALREADY? I HOPE YOU COME BACK FOR ANOTHER CHAT, UNTIL THEN: BYE BYE!",
    " THIS WAS THE LONGEST CHAT OF MY LIFE, JUST KIDDING! HAVE A COOL ^!",
    " AM I SO BORING OR WHAT? NEXT TIME STAY A BIT LONGER. GOODBYE FOR NOW!",
    " CAN YOU ONLY SPEAK TO HUMANS? I WISH I COULD'VE CHATTED LONGER WITH YOU!",
    " IF YOU ARE DESPERATE TO LEAVE THEN GOODBYE, AND HAVE A LOVELY ^.",
    " WELL, |, IT ISN'T TOO NICE OF YOU TO LEAVE ME ALONE SO QUICKLY, BUT... GOODBYE...",
    " I SURE DID WANT TO SPEND MORE TIME WITH YOU, BUT I WON'T HOLD YOU AGAINST YOUR WANT. HAVE A GOOD ^!",
    " SO QUICKLY??? YOU NEED TO GO? ALL RIGHT THEN... I CAN DO WITHOUT YOU TOO...",
    " I DIDN'T IMAGINE FOR A SINGLE MOMENT THAT YOU'D LEAVE ME SO SOON... BUT GOODBYE!",
    " IF YOU WANT TO QUIT THEN I'LL LET YOU... BUT IT'S NOT VERY NICE TO DO THAT AFTER A SHORT WHILE! HAVE A NICE ^!",
    " HEY! THAT'S NOT VERY NICE OF YOU TO LEAVE ME ALREADY... BUT YOUR WISH IS MY COMMAND... GOODBYE |, AND HAVE A NICE ^!",
};

// Two rows high, so row 2 of this window is row 25 of the screen, the row blankPromptRow clears.
void bottomWindow(Console& console) { console.setWindow(1, 24, kScreenColumns, kScreenRows); }

// row counts within this window, not from the top of the screen.
void conversationWindow(const SessionState& state, Console& console, int row) {
  console.setWindow(1, state.windowTop, kScreenColumns, 23);
  console.moveCursor(1, row);
}

// Column 80 stays as it is: a character there would move the cursor below
// the last row and scroll the rule away. No prompt reaches it.
void blankPromptRow(Console& console) {
  console.moveCursor(1, 2);
  console.writeText(std::string(kScreenColumns - 1, ' '));
}

// The number of lines exchanged, refreshed in the header after the question.
void refreshQuoteTotal(SessionState& state, Console& console, int row) {
  console.setWindow(1, 1, kScreenColumns, 2);
  // The column moves with the length of the author's name: a length of 6 puts the figure at column
  // 70.
  console.moveCursor(64 + state.authorName.length(), 1);
  console.setTextColor(kCyan);
  // kLinesPerTurn is added for display only; quoteCount itself stays as it is.
  console.writeText(std::to_string(state.conversation.quoteCount + kLinesPerTurn));
  console.setTextColor(kWhite);
  console.writeText(".");
  conversationWindow(state, console, row);
}

// Expects the conversation window to be open, and leaves the bottom window open for the prompt
// that follows.
void sayGoodbye(SessionState& state, Outside& outside) {
  Random& random = outside.random;
  outside.console.setTextColor(kWhite);
  // A draw from 0 to 2499 gives a pause value of 1500 to 3999, well within 16 bits.
  analyzingPause(static_cast<std::uint16_t>(1500 + random.random(2500)), state.windowTop, outside);
  // After more than 5 turns the ordinary goodbye is certain and the draw is skipped. With 5 or
  // fewer, one value in six, the 2, still gives it; the other five lead to a short goodbye.
  if (state.conversation.turnCount > 5 || random.random(6) == 2) {
    say(goodbyeRemark(state.sessionTimeWord, state.patientName, random), state.voice(SpeechSource::Goodbye), outside);
  } else {
    ShortText line(255);
    // The 15 must stay equal to the size of kShortGoodbyes. With the time word EVENING, "HAVE A
    // NICE ^." comes out as "HAVE A NICE EVENING."
    for (char c : kShortGoodbyes[random.random(15)]) {
      if (c == '^') line.append(state.sessionTimeWord.view());
      else if (c == '|') line.append(state.patientName.view());
      else line.append(static_cast<unsigned char>(c));
    }
    say(line, state.voice(SpeechSource::Goodbye), outside);
  }
  outside.console.newLine();
  bottomWindow(outside.console);
}

// The program's end: the log is ended and the screen rolls up and empties.
Outcome closeProgram(SessionState& state, Outside& outside) {
  // Ended first, so the log does not wait for the delays of the roll-up.
  endConversationLog(state.log, outside);
  Console& console = outside.console;
  console.setWindow(1, 1, kScreenColumns, kScreenRows);
  // Deleting row 1 moves the rows below it up by one, so kScreenRows passes clear the whole
  // screen.
  for (int i = 0; i < kScreenRows; ++i) {
    console.moveCursor(1, 1);
    console.delayMs(34);
    console.deleteLine();
  }
  return Outcome::End;
}

// The bottom window is still open when this is called, so the full screen is set again before the
// cursor goes to its top left corner.
Outcome newPatient(Outside& outside) {
  outside.console.setWindow(1, 1, kScreenColumns, kScreenRows);
  outside.console.moveCursor(1, 1);
  return Outcome::NewPatient;
}

}  // namespace

void askToQuit(SessionState& state, Outside& outside) {
  outside.console.setTextColor(kWhite);
  say(quitQuestion(state.patientName, outside.random), state.voice(SpeechSource::QuitQuestion), outside);
}

Outcome quitConversation(SessionState& state, Outside& outside) {
  Console& console = outside.console;
  askToQuit(state, outside);
  // Read before the header and bottom windows are opened, since the place after the question would
  // be lost there; conversationWindow needs it to go back.
  const int row = console.cursorRow();
  if (state.conversation.quoteCount > 0) refreshQuoteTotal(state, console, row);
  console.setTextColor(kWhite);
  console.setBackground(kBlack);
  bottomWindow(console);

  Decision decision;
  for (;;) {
    runMenuHighlight(kMenuText, outside);
    const int key = console.nextKey();
    if (key == 'q' || key == 'Q') decision = Decision::Quit;
    else if (key == 'n' || key == 'N') decision = Decision::NewPatient;
    else if (key == 'c' || key == 'C') decision = Decision::Continue;
    else continue;  // any other key only restarts the highlight
    break;
  }
  // Logged ahead of the branches, so a choice to continue leaves its line too.
  logDecision(state.log, state.patientNameShown, decision);
  blankPromptRow(console);
  conversationWindow(state, console, row);
  // The conversation window is open again with the cursor on the saved row, so the talk can go on
  // below the question.
  if (decision == Decision::Continue) return Outcome::Continue;

  sayGoodbye(state, outside);
  if (decision == Decision::NewPatient) {
    // Ended before the prompt waits, so the old log does not stay open until a key comes. On the
    // quit path closeProgram ends it, after the key.
    endConversationLog(state.log, outside);
    runPromptHighlight(kRestartPrompt, outside);
    takeKey(console);
    blankPromptRow(console);
    return newPatient(outside);
  }
  runPromptHighlight(kTerminatePrompt, outside);
  takeKey(console);
  return closeProgram(state, outside);
}

Outcome endForManners(SessionState& state, Outside& outside) {
  Console& console = outside.console;
  analyzingPause(static_cast<std::uint16_t>(1200 + outside.random.random(1500)), state.windowTop, outside);
  say(mannersFarewell(state.patientName, outside.clock.now(), outside.random), state.voice(SpeechSource::Farewell),
      outside);
  logMannersEnding(state.log);
  bottomWindow(console);
  runPromptHighlight(kMannersPrompt, outside);
  const int key = takeKey(console);
  if (key == 'n' || key == 'N') {
    // closeProgram ends the log itself; this branch does not pass through it and so needs its own
    // call.
    endConversationLog(state.log, outside);
    return newPatient(outside);
  }
  return closeProgram(state, outside);
}

}  // namespace zorva
