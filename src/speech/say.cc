#include "speech/say.h"

#include <string>
#include <string_view>

#include "common/outside.h"
#include "common/random.h"
#include "console/console.h"
#include "records/log_lines.h"

namespace zorva {

namespace {

constexpr unsigned char kNoLogMark = '~';
constexpr int kLastColumn = kScreenColumns;

// The boundaries after these positions are adjusted; the third is left alone.
constexpr int kFirstBoundary = 80;
constexpr int kSecondBoundary = 160;

// The boundary after position p, judged by the characters p - 1, p, p + 1,
// so that no word is split silently and the next row starts with a blank.
void adjustBoundary(ShortText& line, int p) {
  const bool spaceBefore = line.at(p - 1) == ' ';
  const bool spaceAt = line.at(p) == ' ';
  const bool spaceAfter = line.at(p + 1) == ' ';
  if (spaceBefore) {
    line.erase(p - 1, 1);  // columns 79 and 80 blank, the word at p moves to column 2
    line.insert("   ", p - 1);
  } else if (!spaceAt && !spaceAfter) {
    line.insert("- ", p);  // the word runs over: a hyphen in column 80
  } else if (spaceAt) {
    line.insert(" ", p);  // columns 80 and 1 blank
  }
  // Otherwise the word ends in column 80 and the space after it opens the row.
}

class Typist {
 public:
  Typist(bool soundEnabled, Outside& outside)
      : console_(outside.console), random_(outside.random), sound_(soundEnabled),
        frames_(outside.console.showsFrames()) {}

  void typeLine(const ShortText& line) {
    for (int i = 1; i <= line.length(); ++i) {
      const char c = static_cast<char>(line.at(i));
      if (random_.random(65) == 0 && i != 1 && (i < 78 || i > 82) && console_.cursorColumn() != kLastColumn)
        mistype();
      fadeIn(c);
      wait(20, 9);
      console_.setTextColor(kWhite);
      typeChar(c);
    }
  }

 private:
  // A wrong capital (now and then a space) fades in, and is taken back with a
  // backspace after two clicks; the right character is then typed over it.
  void mistype() {
    char wrong = static_cast<char>('A' + random_.random(26));
    if (random_.random(27) == 0) wrong = ' ';
    ghost(wrong, kDarkGrey);
    wait(17, 9);
    ghost(wrong, kLightGrey);
    wait(20, 9);
    console_.setTextColor(kWhite);
    console_.writeText(std::string_view(&wrong, 1));
    click(68, 20);
    wait(80, 100);
    click(68, 20);
    typeChar('\b');
  }

  // Dark grey, then light grey, in place; in the last column the character
  // would wrap, so there is only the wait.
  void fadeIn(char c) {
    if (console_.cursorColumn() == kLastColumn) {
      wait(17, 9);
      return;
    }
    ghost(c, kDarkGrey);
    wait(17, 9);
    ghost(c, kLightGrey);
  }

  // The character in a fading colour, the cursor stepped back onto it. Where
  // no one sees the frames it is not painted: a glyph followed by a backspace
  // leaves the cursor where it was, and the white character typed next covers
  // the cell. A control code moves the cursor, so it is written all the same.
  void ghost(char c, int color) {
    if (!frames_ && isGlyphCode(static_cast<unsigned char>(c))) return;
    console_.setTextColor(color);
    const char text[] = {c, '\b'};
    console_.writeText(std::string_view(text, 2));
  }

  void typeChar(char c) {
    wait(15, 15);
    // The thinking-pause draw is made for every character, space or not.
    if (random_.random(36) == 0 && c == ' ') wait(350, 950);
    console_.writeText(std::string_view(&c, 1));
    click(40, 50);
  }

  // A tone of base + random(spread) hertz for 1 or 2 ms. Without sound the
  // pitch is not drawn, but the wait is the same.
  void click(int baseHertz, int spreadHertz) {
    if (sound_) console_.toneOn(baseHertz + random_.random(spreadHertz));
    wait(1, 2);
    if (sound_) console_.toneOff();
  }

  void wait(int base, int spread) { console_.delayMs(base + random_.random(spread)); }

  Console& console_;
  Random& random_;
  const bool sound_;
  const bool frames_;
};

}  // namespace

void say(ShortText line, const Voice& voice, Outside& outside) {
  ShortText text(ShortText::kMaxCapacity, line.view());
  if (text.at(1) != ' ' && text.at(1) != kNoLogMark) text.insert(" ", 1);

  if (text.at(1) == kNoLogMark)
    text.erase(1, 1);
  else
    logZorvaLine(voice.log, text.view().substr(1));

  if (text.length() > kFirstBoundary) adjustBoundary(text, kFirstBoundary);
  if (text.length() > kSecondBoundary) adjustBoundary(text, kSecondBoundary);

  Typist(voice.soundEnabled, outside).typeLine(text);
  if (outside.console.cursorColumn() != 1) outside.console.newLine();
  outside.console.setTextColor(kWhite);
}

void sayRemark(const ShortText& remark, const Voice& voice, Outside& outside) {
  if (remark.empty())
    outside.console.newLine();
  else
    say(remark, voice, outside);
}

}  // namespace zorva
