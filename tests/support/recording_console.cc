/*
 * Notes each of these calls as a line of text and then makes the same call on the inner console.
 * The entry comes first, so the trace keeps the order in which calls arrived, and the screen still
 * changes as it would without the recorder.
 */
#include "support/recording_console.h"

namespace zorva {

void RecordingConsole::setWindow(int left, int top, int right, int bottom) {
  note("window " + std::to_string(left) + " " + std::to_string(top) + " " + std::to_string(right) + " " +
       std::to_string(bottom));
  inner_.setWindow(left, top, right, bottom);
}

void RecordingConsole::moveCursor(int column, int row) {
  note("move " + std::to_string(column) + " " + std::to_string(row));
  inner_.moveCursor(column, row);
}

void RecordingConsole::setTextColor(int color) {
  note("color " + std::to_string(color));
  inner_.setTextColor(color);
}

void RecordingConsole::setBackground(int color) {
  note("background " + std::to_string(color));
  inner_.setBackground(color);
}

void RecordingConsole::clearWindow() {
  note("clear");
  inner_.clearWindow();
}

void RecordingConsole::deleteLine() {
  note("deleteline");
  inner_.deleteLine();
}

void RecordingConsole::writeText(std::string_view text) {
  note("write " + std::string(text));
  inner_.writeText(text);
}

void RecordingConsole::newLine() {
  note("newline");
  inner_.newLine();
}

void RecordingConsole::delayMs(int ms) {
  note("delay " + std::to_string(ms));
  // The hook runs between the note and the delay, so it finds the delay already in the trace while
  // the inner console's time has not yet moved on.
  if (onDelay_) onDelay_();
  inner_.delayMs(ms);
}

void RecordingConsole::toneOn(int hertz) {
  note("tone " + std::to_string(hertz));
  inner_.toneOn(hertz);
}

void RecordingConsole::toneOff() {
  note("off");
  inner_.toneOff();
}

}  // namespace zorva
