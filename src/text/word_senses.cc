#include "text/word_senses.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/short_text.h"
#include "common/words.h"
#include "text/verb_forms.h"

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
constexpr std::string_view kPatientSubjects[] = {"I",   "I'M", "IM",    "I'VE",  "IVE",   "I'LL",
                                                 "I'D", "WE",  "WE'RE", "WE'VE", "WE'LL", "WE'D"};
constexpr std::string_view kZorvaSubjects[] = {"YOU", "YOU'RE", "YOURE", "YOU'VE", "YOU'LL", "YOU'D"};

// ABOUT YOURSELF, WITH YOURSELF: after these YOURSELF may be Zorva as an object.
constexpr std::string_view kPrepositions[] = {"ABOUT", "OF",   "WITH", "FOR",     "TO",      "AT",     "ON",
                                              "FROM",  "LIKE", "THAN", "WITHOUT", "AGAINST", "AROUND", "BEHIND"};

// Words that make a clause negative; a second negative after them (DON'T
// KNOW NOBODY) reads as its positive. NOT is not among the words right before
// one, where NOT NOTHING means something.
constexpr std::string_view kNegatives[] = {
    "DON'T",  "DIDN'T",  "DOESN'T", "CAN'T",   "CANNOT",  "WON'T",  "WOULDN'T", "COULDN'T", "SHOULDN'T", "HAVEN'T",
    "HASN'T", "HADN'T",  "ISN'T",   "AREN'T",  "WASN'T",  "WEREN'T", "AIN'T",   "DONT",     "DIDNT",     "DOESNT",
    "CANT",   "WONT",    "WOULDNT", "COULDNT", "SHOULDNT", "HAVENT", "HASNT",   "HADNT",    "ISNT",      "ARENT",
    "WASNT",  "WERENT",  "AINT",    "NEVER",
};
constexpr std::string_view kNegativesAndNot[] = {
    "DON'T",  "DIDN'T",  "DOESN'T", "CAN'T",   "CANNOT",  "WON'T",  "WOULDN'T", "COULDN'T", "SHOULDN'T", "HAVEN'T",
    "HASN'T", "HADN'T",  "ISN'T",   "AREN'T",  "WASN'T",  "WEREN'T", "AIN'T",   "DONT",     "DIDNT",     "DOESNT",
    "CANT",   "WONT",    "WOULDNT", "COULDNT", "SHOULDNT", "HAVENT", "HASNT",   "HADNT",    "ISNT",      "ARENT",
    "WASNT",  "WERENT",  "AINT",    "NEVER",   "NOT",
};

// Single words the doubled I, the verbs after an adverb and THE US look for.
constexpr std::string_view kI[] = {"I"};
constexpr std::string_view kYou[] = {"YOU"};
constexpr std::string_view kThe[] = {"THE"};

// Which neighbour of a word a condition reads: the word before it, the one
// after it, the one two before it, or the nearest subject before it (of
// kPatientSubjects and kZorvaSubjects, in the text or the words before it).
// Words before the start are read on in the words before the text.
enum class Neighbour { Before, After, TwoBefore, NearestSubject };

// What the neighbour must be. Words are compared in capitals, except that
// Written asks whether the swap table wrote it (it holds a small letter).
enum class Test {
  Always,       // no condition
  Nothing,      // there is no such word
  OneOf,        // one of list
  HasDigit,     // 4 AM, 10PM
  EndsWithLy,   // an adverb by its look: REALLY, HONESTLY
  EndsWithIng,  // a verb after an object: TELL YOU EVERYTHING, SEE YOU SMILING
  LooksPlural,  // ends in S, but not in SS or 'S (BOSS, MUM'S), and is not THIS or THUS
  Written,      // holds a small letter: the swap table wrote it
  Verb,         // reads as a verb (verb_forms.h): KNOW, GOT, SAID
};

struct Condition {
  Neighbour at = Neighbour::Before;
  Test test = Test::Always;
  WordList list = {};
};

// A row: the word (in capitals: any case of it, and without its apostrophe
// too, as AINT for AIN'T; in small letters: only as the swap table wrote
// it), what must hold around it, and what it becomes. The first row whose
// word and conditions hold decides; kLeftAsItIs ends the search with the
// word unchanged, kDropped takes it out with the space before it (only after
// a word of the text, not after the word before the text).
struct SenseRow {
  std::string_view word;
  Condition first;
  Condition second;
  std::string_view becomes;
};

constexpr std::string_view kLeftAsItIs = "";
constexpr std::string_view kDropped = "-";

constexpr Condition kAlways{};
constexpr Condition before(WordList list) { return {Neighbour::Before, Test::OneOf, list}; }
constexpr Condition after(WordList list) { return {Neighbour::After, Test::OneOf, list}; }
constexpr Condition before(Test test) { return {Neighbour::Before, test, {}}; }
constexpr Condition after(Test test) { return {Neighbour::After, test, {}}; }
constexpr Condition twoBefore(WordList list) { return {Neighbour::TwoBefore, Test::OneOf, list}; }
constexpr Condition nearestSubject(WordList list) { return {Neighbour::NearestSubject, Test::OneOf, list}; }

// Before the swap table, on the text in capitals: what a row settles is
// written in small letters, so that no row of the table takes it.
constexpr SenseRow kBeforeTheTable[] = {
    {"I", before(kI), kAlways, kDropped},  // I I
    {"AM", before(Test::HasDigit), kAlways, "am"},
    {"AM", before(kClockWords), kAlways, "am"},
    {"ID", before(kBeforeIdCard), kAlways, "id"},
    {"ID", after(kAfterIdCard), kAlways, "id"},
    {"ILL", before(kBeforeIllness), kAlways, "ill"},
    {"ILL", after(kAfterIllness), kAlways, "ill"},
    // I NEVER WAS, YOU REALLY WERE: the person the table gives WAS and WERE
    // right after I and YOU.
    {"WAS", twoBefore(kI), before(kAdverbs), "were"},
    {"WAS", twoBefore(kI), before(Test::EndsWithLy), "were"},
    {"WERE", twoBefore(kYou), before(kAdverbs), "was"},
    {"WERE", twoBefore(kYou), before(Test::EndsWithLy), "was"},
    {"WASN'T", twoBefore(kI), before(kAdverbs), "weren't"},
    {"WASN'T", twoBefore(kI), before(Test::EndsWithLy), "weren't"},
    {"WEREN'T", twoBefore(kYou), before(kAdverbs), "wasn't"},
    {"WEREN'T", twoBefore(kYou), before(Test::EndsWithLy), "wasn't"},
    // A second negative: DON'T KNOW NOBODY, AIN'T GOT NOTHING.
    {"NOBODY", before(kNegatives), kAlways, "anybody"},
    {"NOBODY", twoBefore(kNegativesAndNot), before(Test::Verb), "anybody"},
    {"NOTHING", before(kNegatives), kAlways, "anything"},
    {"NOTHING", twoBefore(kNegativesAndNot), before(Test::Verb), "anything"},
    {"NOWHERE", before(kNegatives), kAlways, "anywhere"},
    {"NOWHERE", twoBefore(kNegativesAndNot), before(Test::Verb), "anywhere"},
    // AIN'T: at the start of an echo its subject is the key, most often a
    // singular noun (MY MOTHER, LIFE). After a plural subject the table's
    // aren't reads right.
    {"AIN'T", before(kPluralSubjects), after(kParticiples), "haven't"},
    {"AIN'T", before(Test::LooksPlural), after(kParticiples), "haven't"},
    {"AIN'T", after(kParticiples), kAlways, "hasn't"},
    {"AIN'T", before(kPluralSubjects), kAlways, kLeftAsItIs},
    {"AIN'T", before(Test::LooksPlural), kAlways, kLeftAsItIs},
    {"AIN'T", kAlways, kAlways, "isn't"},
    {"US", before(kThe), kAlways, "us"},  // the country
    // I WANT TO KNOW MORE ABOUT YOURSELF: Zorva as an object. After YOU, or
    // with no subject in sight, the table's myself reads right.
    {"YOURSELF", before(kPrepositions), nearestSubject(kPatientSubjects), "me"},
};

// After the swap table, before upper-casing.
constexpr SenseRow kAfterTheTable[] = {
    // The "me" the table made of YOU is "i" where YOU was a subject: at the
    // start or after a word that opens a clause, before a word the table did
    // not write and that does not follow an object (ME AREN'T is left to the
    // grammar repair).
    {"me", after(Test::Nothing), kAlways, kLeftAsItIs},
    {"me", after(Test::Written), kAlways, kLeftAsItIs},
    {"me", after(kAfterAnObject), kAlways, kLeftAsItIs},
    {"me", after(Test::HasDigit), kAlways, kLeftAsItIs},
    {"me", after(Test::EndsWithIng), kAlways, kLeftAsItIs},
    {"me", before(Test::Nothing), kAlways, "i"},
    {"me", before(kClauseOpeners), kAlways, "i"},
    // A contraction the table wrote reads in full at the end (WHAT YOU ARE).
    {"you're", after(Test::Nothing), kAlways, "you are"},
    {"i'm", after(Test::Nothing), kAlways, "i am"},
    {"you've", after(Test::Nothing), kAlways, "you have"},
    {"i've", after(Test::Nothing), kAlways, "i have"},
    {"you'll", after(Test::Nothing), kAlways, "you will"},
    {"i'll", after(Test::Nothing), kAlways, "i will"},
    {"you'd", after(Test::Nothing), kAlways, "you would"},
    {"i'd", after(Test::Nothing), kAlways, "i would"},
};

// A word of the text as it stands, and in capitals; both empty for a
// neighbour that is not there.
struct Word {
  std::string_view raw;
  std::string_view capitals;
};

// The words of a text, split at spaces: raw views into the text, capitals
// views into the list's own upper-cased copy of it. A list is kept from one
// text to the next, so that splitting a text mostly allocates nothing.
class TextWords {
 public:
  void split(std::string_view text) {
    words_.clear();
    capitals_.assign(text);
    for (char& c : capitals_) c = upperCased(c);
    const std::string_view capitals = capitals_;
    forEachPiece(text, [&](std::string_view piece) {
      if (!piece.empty())
        words_.push_back({piece, capitals.substr(static_cast<std::size_t>(piece.data() - text.data()), piece.size())});
    });
  }
  std::size_t size() const { return words_.size(); }
  bool empty() const { return words_.empty(); }
  const Word& operator[](std::size_t i) const { return words_[i]; }
  const Word& back() const { return words_.back(); }

 private:
  std::vector<Word> words_;
  std::string capitals_;
};

// The scratch of one pass of readWordSenses: the two word lists and the
// rewritten text. A pass calls nothing that starts another.
struct SenseScratch {
  TextWords words;
  TextWords earlier;
  std::string result;
};

SenseScratch& senseScratch() {
  thread_local SenseScratch scratch;
  return scratch;
}

bool isOneOf(std::string_view word, WordList list) { return isAmong(word, list); }

bool holds(const Condition& condition, const Word& word) {
  const std::string_view capitals = word.capitals;
  switch (condition.test) {
    case Test::Always: return true;
    case Test::Nothing: return word.raw.empty();
    case Test::OneOf: return isOneOf(capitals, condition.list);
    case Test::HasDigit: return std::any_of(capitals.begin(), capitals.end(), isDigit);
    case Test::EndsWithLy: return capitals.ends_with("LY");
    case Test::EndsWithIng: return capitals.ends_with("ING");
    case Test::LooksPlural:
      return capitals.size() > 3 && capitals.back() == 'S' && capitals[capitals.size() - 2] != 'S' &&
             capitals[capitals.size() - 2] != '\'' && capitals != "THIS" && capitals != "THUS";
    case Test::Written: return hasSmallLetter(word.raw);
    case Test::Verb: return isVerbForm(capitals);
  }
  return false;
}

// Whether word is spelled, or typed without the apostrophe of, spelling.
bool isSpelled(std::string_view word, std::string_view spelling) {
  if (word.size() == spelling.size()) return word == spelling;
  if (word.size() + 1 != spelling.size()) return false;
  const std::size_t apostrophe = spelling.find('\'');
  return apostrophe != std::string_view::npos && word.substr(0, apostrophe) == spelling.substr(0, apostrophe) &&
         word.substr(apostrophe) == spelling.substr(apostrophe + 1);
}

// A row's word is all capitals or all small letters. Most words of a text
// have no row, and differ from a row's word in their first letter.
bool isWordOf(const SenseRow& row, const Word& word) {
  const bool written = isSmallLetter(row.word[0]);
  const std::string_view spelled = written ? word.raw : std::string_view(word.capitals);
  if (spelled[0] != row.word[0]) return false;
  return written ? spelled == row.word : isSpelled(spelled, row.word);
}

// The nearest subject before words[at], from there back to the start, then
// on through the words before the text; none when there is none.
const Word& nearestSubjectOf(const TextWords& words, std::size_t at, const TextWords& earlier, const Word& none) {
  const auto isSubject = [](const Word& word) {
    return isOneOf(word.capitals, kPatientSubjects) || isOneOf(word.capitals, kZorvaSubjects);
  };
  for (std::size_t i = at; i-- > 0;)
    if (isSubject(words[i])) return words[i];
  for (std::size_t i = earlier.size(); i-- > 0;)
    if (isSubject(earlier[i])) return earlier[i];
  return none;
}

// The first letters of a table's words, in either case: a word that begins
// with none of them (most words) is passed over without a look at the rows.
using FirstLetters = std::array<bool, 256>;

constexpr FirstLetters firstLettersOf(std::span<const SenseRow> rows) {
  FirstLetters letters{};
  for (int c = 0; c < 256; ++c)
    for (const SenseRow& row : rows)
      if (static_cast<unsigned char>(row.word[0]) == c ||
          static_cast<unsigned char>(row.word[0]) == static_cast<unsigned char>(upperCased(static_cast<char>(c))))
        letters[static_cast<std::size_t>(c)] = true;
  return letters;
}

// Rewrites each word of text by the first of rows that takes it; the text
// between the words stays as it is.
void readWordSenses(ShortText& text, std::span<const SenseRow> rows, const FirstLetters& firstLetters,
                    std::string_view wordsBefore) {
  const std::string_view all = text.view();
  // No row's word begins with a space, so a space never takes a look.
  const auto takesALook = [&](char c) { return firstLetters[static_cast<unsigned char>(c)]; };
  bool anyLook = !all.empty() && takesALook(all[0]);
  for (std::size_t i = 1; i < all.size() && !anyLook; ++i) anyLook = all[i - 1] == ' ' && takesALook(all[i]);
  if (!anyLook) return;
  SenseScratch& scratch = senseScratch();
  TextWords& words = scratch.words;
  TextWords& earlier = scratch.earlier;
  words.split(all);
  earlier.split(wordsBefore);
  const Word none;
  const Word& before = earlier.empty() ? none : earlier.back();
  std::string& result = scratch.result;
  result.clear();
  std::size_t copied = 0;  // all before this is in result
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (!takesALook(words[i].raw[0])) continue;
    const auto neighbour = [&](Neighbour at) -> const Word& {
      switch (at) {
        case Neighbour::Before: return i > 0 ? words[i - 1] : before;
        case Neighbour::After: return i + 1 < words.size() ? words[i + 1] : none;
        case Neighbour::TwoBefore:
          if (i > 1) return words[i - 2];
          if (i == 1) return before;
          return earlier.size() > 1 ? earlier[earlier.size() - 2] : none;
        case Neighbour::NearestSubject: return nearestSubjectOf(words, i, earlier, none);
      }
      return none;
    };
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const SenseRow& r) {
      return isWordOf(r, words[i]) && holds(r.first, neighbour(r.first.at)) &&
             holds(r.second, neighbour(r.second.at)) && (r.becomes != kDropped || i > 0);
    });
    if (row == rows.end() || row->becomes == kLeftAsItIs) continue;
    const std::size_t at = static_cast<std::size_t>(words[i].raw.data() - all.data());
    if (row->becomes == kDropped) {
      result.append(all.substr(copied, at - 1 - copied));  // the space before it goes too
    } else {
      result.append(all.substr(copied, at - copied)).append(row->becomes);
    }
    copied = at + words[i].raw.size();
  }
  if (copied == 0) return;
  result.append(all.substr(copied));
  text = result;
}

}  // namespace

void settleWordSenses(ShortText& text, std::string_view wordsBefore) {
  static constexpr FirstLetters kLetters = firstLettersOf(kBeforeTheTable);
  readWordSenses(text, kBeforeTheTable, kLetters, wordsBefore);
}

void mendSwappedPersons(ShortText& text) {
  static constexpr FirstLetters kLetters = firstLettersOf(kAfterTheTable);
  readWordSenses(text, kAfterTheTable, kLetters, {});
}

}  // namespace zorva
