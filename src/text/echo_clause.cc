#include "text/echo_clause.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

#include "common/short_text.h"
#include "text/verb_forms.h"

namespace zorva {

namespace {

using WordList = std::span<const std::string_view>;

constexpr std::string_view kAlwaysNewClause[] = {"AND", "BUT", "THOUGH"};

// IF after these asks whether, and the clause goes on: SAID IF, NOT SURE IF.
constexpr std::string_view kBeforeWhether[] = {
    "SAY",    "SAYS",   "SAID",    "ASK",     "ASKS",     "ASKED",  "ASKING", "WONDER", "WONDERS", "WONDERED",
    "WONDERING", "KNOW", "KNOWS",  "KNEW",    "SEE",      "SEES",   "CHECK",  "CHECKED", "SURE",   "UNSURE",
    "DECIDE", "DECIDED", "CARE",   "CARES",   "DOUBT",    "TELL",   "TELLS",  "TOLD",
};
// ... as after these, with an object between: ASKED ME IF.
constexpr std::string_view kAskingWithObject[] = {"ASK", "ASKS", "ASKED", "TELL", "TELLS", "TOLD"};
constexpr std::string_view kObjects[] = {"ME", "YOU", "HIM", "HER", "US", "THEM"};

// Subjects that begin a clause of their own.
constexpr std::string_view kSubjects[] = {
    "I",  "I'M",   "IM",  "I'VE", "IVE",   "I'LL",  "I'D",  "WE",    "WE'RE", "HE",    "HE'S",  "HES",
    "SHE", "SHE'S", "SHES", "THEY", "THEY'RE", "THEYRE", "IT", "IT'S", "ITS",   "YOU",  "MY",    "HIS",
    "THEIR", "OUR", "HERE", "THERE", "THAT", "NOW",  "THEN",
};
// After EVEN these begin a clause or a phrase of their own: EVEN WHEN, EVEN
// IN A CROWD. Any subject does too: EVEN MY MUM.
constexpr std::string_view kAfterEvenAsConjunction[] = {
    "THOUGH", "IF",      "WHEN", "WHENEVER", "WHILE", "AFTER", "BEFORE", "SO",     "WITH",    "IN",
    "AT",     "ON",      "AROUND", "AMONG",  "WITHOUT", "AS",  "TODAY",  "TONIGHT",
};

// Verbs that want what followed them: an echo that a dangling word leaves
// ending in one of them says nothing (YOUR MOTHER IS).
constexpr std::string_view kWantingMore[] = {
    "AM",    "IS",   "ARE",  "WAS",  "WERE",   "BE",    "BEEN", "BEING", "HAS",   "HAVE", "HAD",  "CAN",
    "COULD", "WILL", "WOULD", "SHALL", "SHOULD", "MUST", "MAY",  "MIGHT", "DOES",  "DO",   "DID",  "GET",
    "GETS",  "GOT",  "FEEL", "FEELS", "FELT",   "SEEM", "SEEMS", "LOOK", "LOOKS", "ISN'T", "AREN'T", "WASN'T",
    "WEREN'T", "CAN'T", "WON'T", "DON'T", "DOESN'T", "DIDN'T",
};

// Words that leave their clause hanging when they end it.
constexpr std::string_view kDangling[] = {"A", "AN", "THE", "MY", "YOUR", "HIS", "ITS", "OUR", "THEIR", "VERY", "SUCH"};

bool isOneOf(std::string_view word, WordList list) {
  return std::find(list.begin(), list.end(), word) != list.end();
}

bool isSeparator(unsigned char c) { return c == ' ' || c == kClauseMark; }

// A word of the echo and the position of the space or clause mark before it.
struct EchoWord {
  std::string_view text;
  int separatorAt = 0;
  bool wholeWord = false;  // a space or the clause mark follows it
};

std::vector<EchoWord> wordsOf(const ShortText& echo) {
  std::vector<EchoWord> words;
  const std::string_view all = echo.view();
  for (int i = 1; i <= echo.length(); ++i) {
    if (!isSeparator(echo.at(i))) continue;
    int end = i + 1;
    while (end <= echo.length() && !isSeparator(echo.at(end))) ++end;
    if (end > i + 1)
      words.push_back({all.substr(static_cast<std::size_t>(i), static_cast<std::size_t>(end - i - 1)), i,
                       end <= echo.length()});
    i = end - 1;
  }
  return words;
}

}  // namespace

int clauseEndOf(const ShortText& echo, std::string_view wordBefore) {
  const char mark[] = {static_cast<char>(kClauseMark), 0};
  const int markAt = echo.find(mark);
  const std::vector<EchoWord> words = wordsOf(echo);
  for (std::size_t i = 0; i < words.size(); ++i) {
    const EchoWord& word = words[i];
    if (markAt > 0 && word.separatorAt >= markAt) break;
    if (!word.wholeWord) continue;
    // What stands around it within the clause: a clause mark ends it.
    const bool nextInClause = i + 1 < words.size() && echo.at(words[i + 1].separatorAt) != kClauseMark;
    const std::string_view next = nextInClause ? words[i + 1].text : std::string_view();
    const std::string_view before = i > 0 ? words[i - 1].text : wordBefore;
    const std::string_view twoBefore = i > 1 ? words[i - 2].text : std::string_view();

    bool ends = isOneOf(word.text, kAlwaysNewClause) || (word.text == "IN" && next == "ADDITION" &&
                                                        words[i + 1].wholeWord);
    if (word.text == "IF")
      ends = !isOneOf(before, kBeforeWhether) && !(isOneOf(before, kObjects) && isOneOf(twoBefore, kAskingWithObject));
    if (word.text == "EVEN")
      ends = next.empty() || isOneOf(next, kAfterEvenAsConjunction) || isOneOf(next, kSubjects);
    if (word.text == "SO") ends = !next.empty() && isOneOf(next, kSubjects);
    if (ends) return word.separatorAt;
  }
  return markAt;
}

void joinRepeatedWords(ShortText& echo) {
  const std::vector<EchoWord> words = wordsOf(echo);
  for (std::size_t i = 1; i < words.size(); ++i) {
    const int mark = words[i].separatorAt;
    if (echo.at(mark) == kClauseMark && echo.at(mark - 1) == ' ' && words[i - 1].separatorAt + 1 +
        static_cast<int>(words[i - 1].text.size()) == mark - 1 && words[i - 1].text == words[i].text)
      echo.set(mark, ' ');
  }
}

void dropDanglingWords(ShortText& echo) {
  bool dropped = false;
  for (;;) {
    const std::string_view text = echo.view();
    const std::size_t end = text.find_last_not_of(' ');
    if (end == std::string_view::npos) return;
    const std::size_t space = text.rfind(' ', end);
    const std::string_view last = space == std::string_view::npos ? text.substr(0, end + 1)
                                                                  : text.substr(space + 1, end - space);
    if (dropped && isOneOf(last, kWantingMore)) {
      echo.clear();
      return;
    }
    if (space == std::string_view::npos || !isOneOf(last, kDangling)) return;
    echo.erase(static_cast<int>(space) + 1, echo.length());
    dropped = true;
  }
}

}  // namespace zorva
