#pragma once

#include "common/short_text.h"

namespace zorva {

struct ConversationLog;
struct Outside;

// Where a logged line comes from: the patient's own line, or what Zorva is
// saying (the author's tool names it after each of her lines).
enum class SpeechSource {
  Other,
  Patient,
  NamePrompt,
  Greeting,
  Reply,
  LongTalk,
  Topic,
  Warning,
  ScreenBlank,
  ScreenRepeat,
  ScreenBadEnglish,
  ScreenTooShort,
  ScreenTooLong,
  QuitQuestion,
  Goodbye,
  Farewell,
};

// What Zorva's voice needs of the session: the log her lines go to, whether
// the speaker clicks, and where the line comes from, which say writes to
// *logging just before it logs the line (when logging is set).
struct Voice {
  ConversationLog& log;
  bool soundEnabled;
  SpeechSource source = SpeechSource::Other;
  SpeechSource* logging = nullptr;
};

// Zorva speaks one line: it is logged, laid out for the 80-column screen and
// typed out a character at a time.
//
// - A line that begins with neither a space nor "~" gets a space in front
//   (an empty line becomes a single blank).
// - A line beginning with "~" is shown without it and not logged; any other
//   is logged before its first character shows, under Zorva's label, without
//   its leading space.
// - The row boundaries after columns 80 and 160 are adjusted so that no word
//   is split silently and every continued row begins with a blank column; a
//   third boundary wraps where the console wraps.
// - Each character fades in from dark grey through light grey to white, with
//   a click on the speaker when voice.soundEnabled (the delays are the same
//   without sound); now and then a space brings a thinking pause, or a wrong
//   letter is typed and taken back.
//
// Precondition: the cursor is in column 1 of a row of the current window.
// Afterwards the cursor is in column 1 of the row below the text and the text
// colour is white. A failed log write throws RuntimeError.
void say(ShortText line, const Voice& voice, Outside& outside);

// A remark with no phrase only starts a new line; any other is said.
void sayRemark(const ShortText& remark, const Voice& voice, Outside& outside);

}  // namespace zorva
