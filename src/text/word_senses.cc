#include "text/word_senses.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/short_text.h"

namespace zorva {

namespace {

using WordList = std::span<const std::string_view>;

// AM after these (or after anything with a digit) is the time of day.
constexpr std::string_view kClockWords[] = {
    "ONE",    "TWO",    "THREE",   "FOUR",   "FIVE",   "SIX",        "SEVEN", "EIGHT", "NINE",    "TEN",
    "ELEVEN", "TWELVE", "FIFTEEN", "TWENTY", "THIRTY", "FORTY-FIVE", "FORTY", "FIFTY", "O'CLOCK", "OCLOCK",
};

// ID after these, or before the nouns after them, is a paper, not I'D.
constexpr std::string_view kBeforeIdCard[] = {"MY", "YOUR", "HIS", "HER", "THEIR", "OUR",   "ITS",     "THE",
                                              "A",  "AN",   "NO",  "ANY", "SOME",  "PHOTO", "STUDENT", "FAKE"};
constexpr std::string_view kAfterIdCard[] = {"CARD", "CARDS", "NUMBER", "BADGE", "DOCUMENT", "DOCUMENTS"};

// ILL after these, or before the nouns after them, is sick, not I'LL.
constexpr std::string_view kBeforeIllness[] = {
    "AM",         "IS",         "ARE",         "WAS",     "WERE",    "BE",      "BEEN",   "BEING",     "I'M",
    "IM",         "YOU'RE",     "YOURE",       "HE'S",    "HES",     "SHE'S",   "SHES",   "IT'S",      "WE'RE",
    "THEY'RE",    "THEYRE",     "ISN'T",       "AREN'T",  "WASN'T",  "WEREN'T", "FEEL",   "FEELS",     "FELT",
    "FEELING",    "GET",        "GETS",        "GOT",     "GETTING", "GOTTEN",  "BECOME", "BECOMES",   "BECAME",
    "FALL",       "FALLS",      "FELL",        "FALLEN",  "FALLING", "LOOK",    "LOOKS",  "LOOKED",    "SEEM",
    "SEEMS",      "SEEMED",     "SO",          "VERY",    "TOO",     "QUITE",   "REALLY", "SERIOUSLY", "MENTALLY",
    "TERMINALLY", "CRITICALLY", "CHRONICALLY", "GRAVELY", "AN",      "THE",     "NOT",    "OFTEN",
};
constexpr std::string_view kAfterIllness[] = {"HEALTH", "WILL", "EFFECTS", "EFFECT"};

// Between I and WAS, or YOU and WERE, these leave the verb with its person.
constexpr std::string_view kAdverbs[] = {"NEVER", "ALWAYS", "JUST",  "STILL",     "ALSO",   "EVEN",
                                         "ONLY",  "ONCE",   "OFTEN", "SOMETIMES", "ALREADY"};

// Subjects that take ARE and HAVE; AIN'T after them is left to the table.
constexpr std::string_view kPluralSubjects[] = {"I", "YOU", "WE", "THEY", "THESE", "THOSE"};
constexpr std::string_view kParticiples[] = {"GOT", "GOTTEN", "BEEN", "HAD", "DONE", "SEEN", "GONE"};

// After these a YOU begins a clause of its own and is its subject.
constexpr std::string_view kClauseOpeners[] = {
    "THAT",    "SAY",     "SAYS",    "SAID",  "THINK", "THINKS", "THOUGHT", "BELIEVE",  "BELIEVES", "BELIEVED",
    "FEEL",    "FEELS",   "FELT",    "HOPE",  "HOPES", "HOPED",  "WISH",    "KNOW",     "KNOWS",    "KNEW",
    "GUESS",   "SUPPOSE", "BECAUSE", "CAUSE", "SINCE", "UNLESS", "WHEN",    "WHENEVER", "WHILE",    "UNTIL",
    "WHETHER", "WHY",     "HOW",     "WHAT",  "WHERE", "WHO",    "MAYBE",   "PERHAPS",  "THEN",
};

// Words that follow YOU as an object ("hate you so much", "told you the
// truth"); a YOU before one of them, or at the end, stays ME.
constexpr std::string_view kAfterAnObject[] = {
    "TO",      "FOR",      "WITH",        "AT",      "IN",        "ON",     "ABOUT",   "FROM",      "OF",
    "BY",      "INTO",     "ONTO",        "OVER",    "UNDER",     "AFTER",  "BEFORE",  "AROUND",    "THROUGH",
    "WITHOUT", "AGAINST",  "LIKE",        "AS",      "THAN",      "UP",     "DOWN",    "OUT",       "OFF",
    "AWAY",    "BACK",     "HERE",        "THERE",   "AND",       "OR",     "BUT",     "SO",        "BECAUSE",
    "WHEN",    "WHILE",    "IF",          "SINCE",   "UNTIL",     "TOO",    "VERY",    "MORE",      "LESS",
    "MOST",    "MUCH",     "SUCH",        "ANYMORE", "NOW",       "TODAY",  "TONIGHT", "YESTERDAY", "TOMORROW",
    "AGAIN",   "ALREADY",  "ENOUGH",      "WELL",    "ANYWAY",    "EITHER", "THOUGH",  "LATER",     "SOMETIMES",
    "FOREVER", "A",        "AN",          "THE",     "MY",        "YOUR",   "HIS",     "HER",       "ITS",
    "OUR",     "THEIR",    "THIS",        "THAT",    "THESE",     "THOSE",  "SOME",    "ANY",       "ALL",
    "BOTH",    "EVERY",    "EACH",        "NO",      "ME",        "YOU",    "HIM",     "IT",        "US",
    "THEM",    "ANYTHING", "EVERYTHING",  "NOTHING", "SOMETHING", "GUYS",   "PEOPLE",  "LOTS",      "DEARLY",
    "BADLY",   "TERRIBLY", "DESPERATELY",
};

// Subjects, in the patient's words: the patient (and others with them), and
// Zorva.
constexpr std::string_view kPatientSubjects[] = {"I",   "I'M",  "IM",    "I'VE",  "IVE", "I'LL",
                                                 "I'D", "WE",   "WE'RE", "WE'VE", "WE'LL", "WE'D"};
constexpr std::string_view kZorvaSubjects[] = {"YOU", "YOU'RE", "YOURE", "YOU'VE", "YOU'LL", "YOU'D"};

// ABOUT YOURSELF, WITH YOURSELF: after these YOURSELF may be Zorva as an object.
constexpr std::string_view kPrepositions[] = {"ABOUT", "OF",   "WITH", "FOR",     "TO",      "AT",      "ON",
                                              "FROM",  "LIKE", "THAN", "WITHOUT", "AGAINST", "AROUND", "BEHIND"};

// The contractions the table writes, and how they read at the end of a clause.
struct Spelling {
  std::string_view contracted;
  std::string_view full;
};
constexpr Spelling kFinalContractions[] = {
    {"you're", "you are"},  {"i'm", "i am"},    {"you've", "you have"}, {"i've", "i have"},
    {"you'll", "you will"}, {"i'll", "i will"}, {"you'd", "you would"}, {"i'd", "i would"},
};

// The words of text, split at spaces, as views into it.
std::vector<std::string_view> wordsOf(std::string_view text) {
  std::vector<std::string_view> words;
  for (std::size_t at = 0; at < text.size();) {
    if (text[at] == ' ') {
      ++at;
      continue;
    }
    const std::size_t end = std::min(text.find(' ', at), text.size());
    words.push_back(text.substr(at, end - at));
    at = end;
  }
  return words;
}

std::string upper(std::string_view word) {
  std::string result(word);
  for (char& c : result)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return result;
}

// Plain std algorithms: the web build's library (libc++ 14) has no ranges ones.
bool isOneOf(std::string_view word, WordList list) {
  return std::find(list.begin(), list.end(), word) != list.end();
}

bool hasDigit(std::string_view word) {
  return std::any_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A plural noun by its look: ends in S, but not in SS or 'S (BOSS, MUM'S).
bool looksPlural(std::string_view word) {
  return word.size() > 3 && word.back() == 'S' && word[word.size() - 2] != 'S' && word[word.size() - 2] != '\'' &&
         word != "THIS" && word != "THUS";
}

// What AIN'T or AINT reads as after previous and before next; empty where
// the table's aren't reads right. At the start of an echo its subject is the
// key, most often a singular noun (MY MOTHER, LIFE).
std::string_view settledAint(std::string_view previous, std::string_view next) {
  const bool plural = isOneOf(previous, kPluralSubjects) || looksPlural(previous);
  if (isOneOf(next, kParticiples)) return plural ? "haven't" : "hasn't";
  return plural ? std::string_view() : "isn't";
}

// An edit of a text: the characters of a view into it become replacement.
struct Edit {
  std::string_view replaced;
  std::string replacement;
};

void applyEdits(ShortText& text, const std::vector<Edit>& edits) {
  if (edits.empty()) return;
  const char* base = text.view().data();
  std::string result(text.view());
  for (auto edit = edits.rbegin(); edit != edits.rend(); ++edit)
    result.replace(edit->replaced.data() - base, edit->replaced.size(), edit->replacement);
  text = result;
}

bool isAdverb(std::string_view word) { return isOneOf(word, kAdverbs) || word.ends_with("LY"); }

bool hasSmallLetter(std::string_view word) {
  return std::any_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

std::string lowered(std::string_view word) {
  std::string result(word);
  for (char& c : result)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return result;
}

// Whether the nearest subject before the word at `at` is the patient's own:
// the words of the text before it, then those before the text, from the
// nearest on.
bool patientIsSubjectBefore(const std::vector<std::string_view>& words, std::size_t at,
                            const std::vector<std::string_view>& before) {
  for (std::size_t i = at + before.size(); i-- > 0;) {
    const std::string word = upper(i >= before.size() ? words[i - before.size()] : before[i]);
    if (isOneOf(word, kPatientSubjects)) return true;
    if (isOneOf(word, kZorvaSubjects)) return false;
  }
  return false;
}

}  // namespace

void settleWordSenses(ShortText& text, std::string_view wordsBefore) {
  const std::vector<std::string_view> words = wordsOf(text.view());
  const std::vector<std::string_view> before = wordsOf(wordsBefore);
  const std::string_view wordBefore = before.empty() ? std::string_view() : before.back();
  std::vector<Edit> edits;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string word = upper(words[i]);
    const std::string previous = upper(i > 0 ? words[i - 1] : wordBefore);
    const std::string next = i + 1 < words.size() ? upper(words[i + 1]) : "";
    const std::string subject = upper(i > 1 ? words[i - 2] : i == 1 ? wordBefore : "");
    if (word == "I" && i > 0 && previous == "I") {
      // The word goes with the space before it.
      edits.push_back({std::string_view(words[i].data() - 1, words[i].size() + 1), ""});
    } else if ((word == "AM" && (hasDigit(previous) || isOneOf(previous, kClockWords))) ||
               (word == "ID" && (isOneOf(previous, kBeforeIdCard) || isOneOf(next, kAfterIdCard))) ||
               (word == "ILL" && (isOneOf(previous, kBeforeIllness) || isOneOf(next, kAfterIllness)))) {
      edits.push_back({words[i], lowered(word)});
    } else if (isAdverb(previous) && ((word == "WAS" && subject == "I") || (word == "WERE" && subject == "YOU"))) {
      edits.push_back({words[i], word == "WAS" ? "were" : "was"});  // I REALLY WAS: YOU REALLY WERE
    } else if (word == "AIN'T" || word == "AINT") {
      const std::string_view settled = settledAint(previous, next);
      if (!settled.empty()) edits.push_back({words[i], std::string(settled)});
    } else if (word == "US" && previous == "THE") {
      edits.push_back({words[i], "us"});
    } else if (word == "YOURSELF" && isOneOf(previous, kPrepositions) && patientIsSubjectBefore(words, i, before)) {
      edits.push_back({words[i], "me"});
    }
  }
  applyEdits(text, edits);
}

void mendSwappedPersons(ShortText& text) {
  const std::vector<std::string_view> words = wordsOf(text.view());
  std::vector<Edit> edits;
  for (std::size_t i = 0; i + 1 < words.size(); ++i) {
    if (words[i] != "me" || hasSmallLetter(words[i + 1])) continue;
    const bool opensClause = i == 0 || isOneOf(upper(words[i - 1]), kClauseOpeners);
    const std::string next = upper(words[i + 1]);
    const bool object = isOneOf(next, kAfterAnObject) || hasDigit(next) || next.ends_with("ING");
    if (opensClause && !object) edits.push_back({words[i], "i"});
  }
  if (!words.empty()) {
    for (const Spelling& spelling : kFinalContractions) {
      if (words.back() == spelling.contracted) edits.push_back({words.back(), std::string(spelling.full)});
    }
  }
  applyEdits(text, edits);
}

}  // namespace zorva
