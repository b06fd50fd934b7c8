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

// The typing tempo. Each wait lasts base + random(spread) ms, and its draw,
// like every draw here, is made in the order the code makes it: a replay
// under a seed depends on it.
struct Drawn {
  int base;
  int spread;
};
constexpr Drawn kFadeStep{17, 9};           // dark grey, then light grey: a glimpse of each
constexpr Drawn kBeforeWhite{20, 9};        // the light grey shows a little longer
constexpr Drawn kBeforeKeystroke{15, 15};   // the uneven pace of a hand on the keys
constexpr Drawn kThinkingPause{350, 950};   // a pause at a space, as if for the next word
constexpr Drawn kNoticingTheTypo{80, 100};  // between the two clicks of a typo seen and about to go
constexpr Drawn kClick{1, 2};               // a click is a tone of 1 or 2 ms
constexpr int kThinkingOneIn = 36;          // the draw for a pause is made at every character, kept at spaces
constexpr int kTypoOneIn = 65;              // about one character in 65 is first mistyped,
constexpr int kCapitals = 26;               //   a wrong capital,
constexpr int kTypoSpaceOneIn = 27;         //   now and then the space bar instead,
constexpr int kNoTypoFrom = 78;             //   never next to the first row boundary, which say has laid out,
constexpr int kNoTypoTo = 82;
// The pitch of a click, base + random(spread) Hz: a low tick for each key,
// a higher one for the keys of a correction.
constexpr Drawn kKeyPitch{40, 50};
constexpr Drawn kTypoPitch{68, 20};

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
      if (random_.random(kTypoOneIn) == 0 && i != 1 && (i < kNoTypoFrom || i > kNoTypoTo) &&
          console_.cursorColumn() != kLastColumn)
        mistype();
      fadeIn(c);
      wait(kBeforeWhite);
      console_.setTextColor(kWhite);
      typeChar(c);
    }
  }

 private:
  // A wrong capital (now and then a space) fades in, and is taken back with a
  // backspace after two clicks; the right character is then typed over it.
  void mistype() {
    char wrong = static_cast<char>('A' + random_.random(kCapitals));
    if (random_.random(kTypoSpaceOneIn) == 0) wrong = ' ';
    ghost(wrong, kDarkGrey);
    wait(kFadeStep);
    ghost(wrong, kLightGrey);
    wait(kBeforeWhite);
    console_.setTextColor(kWhite);
    console_.writeText(std::string_view(&wrong, 1));
    click(kTypoPitch);
    wait(kNoticingTheTypo);
    click(kTypoPitch);
    typeChar('\b');
  }

  // Dark grey, then light grey, in place; in the last column the character
  // would wrap, so there is only the wait.
  void fadeIn(char c) {
    if (console_.cursorColumn() == kLastColumn) {
      wait(kFadeStep);
      return;
    }
    ghost(c, kDarkGrey);
    wait(kFadeStep);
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
    wait(kBeforeKeystroke);
    // The thinking-pause draw is made for every character, space or not.
    if (random_.random(kThinkingOneIn) == 0 && c == ' ') wait(kThinkingPause);
    console_.writeText(std::string_view(&c, 1));
    click(kKeyPitch);
  }

  // A tone of the pitch for kClick. Without sound the pitch is not drawn,
  // but the wait is the same.
  void click(Drawn pitch) {
    if (sound_) console_.toneOn(pitch.base + random_.random(pitch.spread));
    wait(kClick);
    if (sound_) console_.toneOff();
  }

  void wait(Drawn length) { console_.delayMs(length.base + random_.random(length.spread)); }

  Console& console_;
  Random& random_;
  const bool sound_;
  const bool frames_;
};

}  // namespace

void say(ShortText line, const Voice& voice, Outside& outside) {
  ShortText text(ShortText::kMaxCapacity, line.view());
  if (text.at(1) != ' ' && text.at(1) != kNoLogMark) text.insert(" ", 1);

  if (text.at(1) == kNoLogMark) {
    text.erase(1, 1);
  } else {
    if (voice.logging) *voice.logging = voice.source;
    logZorvaLine(voice.log, text.view().substr(1));
  }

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
