#include "text/reply_finish.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "calendar/calendar_word.h"
#include "common/clock.h"
#include "common/random.h"
#include "common/words.h"
#include "text/pronoun_swap.h"
#include "text/verb_forms.h"

namespace zorva {

namespace {

// Endings whose I is an object: with a closing mark the I stands one before
// the end, without one it is the last character.
constexpr std::array<std::string_view, 12> kShortWordMarked{
    "TO I.", "TO I!", "TO I?", "BY I.", "BY I!", "BY I?",
    "BE I.", "BE I!", "BE I?", "IN I.", "IN I!", "IN I?",
};
constexpr std::array<std::string_view, 3> kShortWordBare{" TO I", " BY I", " IN I"};
constexpr std::array<std::string_view, 6> kLongWordMarked{
    "WITH I.", "WITH I!", "WITH I?", "LIKE I.", "LIKE I!", "LIKE I?",
};
constexpr std::array<std::string_view, 2> kLongWordBare{" WITH I", " LIKE I"};

constexpr std::string_view kDoubleNot = "NOT NOT ";

bool isTidiedAway(unsigned char c) { return c == '?' || c == '!' || c == '.' || c == ','; }

// Replaces the I that stands fromEnd characters before the end (0 for the
// last one) by ME.
void objectPronoun(ShortText& reply, int fromEnd) {
  const int at = reply.length() - fromEnd;
  reply.erase(at, 1);
  reply.insert("ME", at);
}

// The object-pronoun rule for one width of ending: the marked endings first,
// else the bare ones.
template <std::size_t M, std::size_t B>
void finalObjectPronoun(ShortText& reply, int width, const std::array<std::string_view, M>& marked,
                        const std::array<std::string_view, B>& bare) {
  // Every ending has its I last or one before the last.
  const std::string_view text = reply.view();
  if (text.empty() || (text.back() != 'I' && (text.size() < 2 || text[text.size() - 2] != 'I'))) return;
  // The last width characters, or the whole text when it is shorter.
  const std::string_view ending = text.substr(text.size() > static_cast<std::size_t>(width) ? text.size() - width : 0);
  if (isAmong(ending, marked))
    objectPronoun(reply, 1);
  else if (isAmong(ending, bare))
    objectPronoun(reply, 0);
}

// Puts the text that make(at) gives in place of every marker, one call of
// make per marker, with the marker's position (from 1). The search goes on
// after what was put in, so a replacement that itself holds the marker is
// taken as it stands.
template <typename Make>
void replaceMarkers(ShortText& reply, char marker, Make make) {
  const std::string_view mark(&marker, 1);
  for (int at = reply.find(mark); at > 0; ) {
    const ShortText& replacement = make(at);
    reply.erase(at, 1);
    reply.insert(replacement.view(), at);
    at = reply.find(mark, at + replacement.length());
  }
}

}  // namespace

void tidySpacingInPlace(ShortText& text) {
  // A run of spaces is held back until the character after it shows whether
  // its one space stays. What is kept never runs ahead of what is read.
  const std::span<char> chars = text.chars();
  std::size_t length = 0;
  bool spaceHeld = false;
  for (const char c : chars) {
    if (c == ' ') {
      spaceHeld = true;
      continue;
    }
    if (spaceHeld && !isTidiedAway(static_cast<unsigned char>(c))) chars[length++] = ' ';
    spaceHeld = false;
    chars[length++] = c;
  }
  text.erase(static_cast<int>(length) + 1, text.length());
}

ShortText tidySpacing(const ShortText& text) {
  ShortText tidied(ShortText::kMaxCapacity, text.view());
  tidySpacingInPlace(tidied);
  return tidied;
}

void finishReply(ShortText& reply, const ReplyMarkers& markers, SwapTables& tables, const DateTime& now,
                 Random& random) {
  replaceMarkers(reply, '|', [&](int) -> const ShortText& { return markers.patientName; });

  replaceMarkers(reply, '^', [&](int) -> const ShortText& {
    calendarWord(markers.timeWord, now, random);
    return markers.timeWord;
  });

  ShortText& keyword = markers.keyword;
  if (reply.contains("\\") && keyword != " ") {
    swapPronouns(keyword, tables, random);
    keyword.erase(1, 1);
    keyword.erase(keyword.length(), 1);
    // After TO the key reads from its plain verb on: WHAT MADE YOU DECIDE TO
    // QUIT, not TO WANTED TO QUIT.
    const ShortText afterTo(plainVerbPhrase(keyword.view()));
    if (keyword != " ")
      replaceMarkers(reply, '\\', [&](int at) -> const ShortText& {
        return at > 4 && reply.copy(at - 4, 4) == " TO " && !afterTo.empty() ? afterTo : keyword;
      });
  }

  for (int at = reply.find(kDoubleNot); at > 0; at = reply.find(kDoubleNot)) reply.erase(at, kDoubleNot.size());

  finalObjectPronoun(reply, 5, kShortWordMarked, kShortWordBare);
  finalObjectPronoun(reply, 7, kLongWordMarked, kLongWordBare);
}

}  // namespace zorva
