/*
 * Judges by word lists and spelling whether English words in capitals hold a verb, and turns a
 * phrase into what can follow TO. The lists carry the exceptions that the rules on endings such as
 * ED, S and ING would get wrong. isVerbForm is the base for beginsAsPredicate, beginsWithVerb and
 * plainVerbPhrase, while endsInVerb weighs the last word with tests of its own. plainVerbPhrase
 * drops leading adverbs and verbs with their TO, then has plainFormOf turn a word in ING into its
 * plain verb. The only state kept between calls is the word set isOneOf holds for each list.
 */
#include "text/verb_forms.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/words.h"

namespace zorva {

namespace {

// A word listed here counts as a verb wherever it stands: KEEPS alone satisfies endsInVerb,
// whereas HATES alone, known only by its S, needs a word before it.
constexpr std::string_view kAuxiliaries[] = {
    "AM",       "IS",      "ISN'T",   "ISNT",     "ARE",      "AREN'T",    "ARENT",     "WAS",    "WASN'T",
    "WASNT",    "WERE",    "WEREN'T", "WERENT",   "BE",       "BEEN",      "HAS",       "HASN'T", "HASNT",
    "HAVE",     "HAVEN'T", "HAVENT",  "HAD",      "HADN'T",   "HADNT",     "DOES",      "DOESN'T", "DOESNT",
    "DO",       "DON'T",   "DONT",    "DID",      "DIDN'T",   "DIDNT",     "CAN",       "CAN'T",  "CANT",
    "CANNOT",   "COULD",   "COULDN'T", "COULDNT", "WILL",     "WON'T",     "WONT",      "WOULD",  "WOULDN'T",
    "WOULDNT",  "SHOULD",  "SHOULDN'T", "SHOULDNT", "MIGHT",  "MUST",      "MAY",       "SHALL",  "AIN'T",
    "AINT",     "USED",    "GOT",     "GETS",     "KEEPS",
};

// Pasts that end in neither S nor ED.
constexpr std::string_view kIrregularPasts[] = {
    "LEFT",  "WENT",   "SAID",  "TOLD",   "MADE",   "TOOK",    "CAME",    "GAVE",   "KEPT",   "FELT",
    "LOST",  "MET",    "BROKE", "FOUND",  "THOUGHT", "KNEW",   "BOUGHT",  "BROUGHT", "HIT",   "HURT",
    "SAW",   "RAN",    "SENT",  "SPENT",  "SPOKE",  "WROTE",   "FORGOT",  "FELL",   "GREW",   "BECAME",
    "BEGAN", "DROVE",  "ATE",   "SLEPT",  "STOLE",  "SOLD",    "PUT",     "LET",    "QUIT",   "WON",
    "DRANK", "THREW",  "CAUGHT", "TAUGHT", "FOUGHT", "HELD",   "HEARD",   "MEANT",  "STOOD",  "UNDERSTOOD",
    "WOKE",  "FORGAVE", "CHOSE", "GOTTEN", "SAT",   "RODE",   "WORE",    "HID",    "FED",    "LED",
    "PAID",  "BUILT",  "SHOT",  "STUCK",  "SHUT",   "RANG",    "SANG",    "SWAM",   "FLEW",   "DREW",
};

// Plain forms that often follow a subject (MY PARENTS FIGHT, MY KIDS NEVER LISTEN).
constexpr std::string_view kPlainVerbs[] = {
    "FIGHT",  "ARGUE",   "HATE",    "LOVE",   "LIKE",   "WANT",      "NEED",   "THINK",   "SAY",     "TELL",
    "KNOW",   "LIVE",    "WORK",    "TREAT",  "MAKE",   "GET",       "GO",     "COME",    "TAKE",    "GIVE",
    "YELL",   "SHOUT",   "SCREAM",  "BLAME",  "IGNORE", "LISTEN",    "UNDERSTAND", "CARE", "EXPECT", "TRY",
    "KEEP",   "LET",     "FORCE",   "PUSH",   "JUDGE",  "CRITICISE", "CRITICIZE", "COMPARE", "CONTROL", "LIE",
    "CALL",   "VISIT",   "HELP",    "SUPPORT", "WORRY", "DRINK",     "SMOKE",  "CHEAT",
    "BULLY",  "LAUGH",   "FORGET",  "MISS",   "FEEL",   "SEEM",      "LOOK",   "SEE",     "TALK",    "PLAY",
    "DISAGREE", "NAG",   "MOCK",    "TEASE",  "TRUST",  "BELIEVE",
};

constexpr std::string_view kAdverbs[] = {"NEVER", "ALWAYS", "STILL", "JUST",  "ALSO",    "OFTEN",  "SOMETIMES",
                                         "EVEN",  "ONLY",   "AGAIN", "ALREADY", "NOW",   "REALLY", "NOT",
                                         "ELSE"};  // NO ONE ELSE KNOWS

// Words ending in S that are no verb.
constexpr std::string_view kNotVerbsInS[] = {
    "THIS", "HIS",   "HERS",  "ITS",   "OURS",  "YOURS", "THEIRS", "YES",    "ALWAYS", "SOMETIMES", "PERHAPS",
    "DAYS", "WEEKS", "YEARS", "MONTHS", "TIMES", "HOURS", "NIGHTS", "AGES",  "TOWARDS", "AFTERWARDS", "BESIDES",
    "LESS", "UNLESS", "AS",   "WAS",   "THUS",  "PLUS",  "US",     "ANYWAYS", "ELSEWHERE",
};

// Words that never begin what a plural subject does.
constexpr std::string_view kNeverAfterASubject[] = {
    "A",     "AN",       "THE",     "MY",      "YOUR",     "HIS",      "HER",     "OUR",      "THEIR",  "ITS",
    "THIS",  "THAT",     "THESE",   "THOSE",   "EVERY",    "ALL",      "BOTH",    "SOME",     "ANY",    "NO",
    "AT",    "IN",       "ON",      "FROM",    "WITH",     "WITHOUT",  "FOR",     "TO",       "ABOUT",  "AFTER",
    "BEFORE", "DURING",  "OF",      "OVER",    "AROUND",   "BY",       "INTO",    "BACK",     "HOME",   "HERE",
    "THERE", "TOO",      "AGAIN",   "SO",      "VERY",     "MUCH",     "MORE",    "LESS",     "MOST",   "LAST",
    "NEXT",  "YESTERDAY", "TODAY",  "TOMORROW", "TONIGHT", "NOW",      "THEN",    "ANYMORE",  "ONCE",   "TWICE",
    "AGO",   "AND",      "OR",      "BUT",     "IF",       "BECAUSE",  "WHEN",    "WHO",      "WHICH",  "WHERE",
    "ME",    "YOU",      "HIM",     "US",      "THEM",     "IT",       "I",       "WE",       "THEY",   "HE",
    "SHE",   "ONE",      "TWO",     "THREE",   "FOUR",     "FIVE",     "OLD",     "NEW",      "AS",     "THAN",
};

// Contractions of a verb typed without their apostrophe.
constexpr std::string_view kContractedVerbs[] = {"HES", "SHES", "THATS", "WHATS", "THEYRE", "IM", "IVE", "YOURE"};

// Words that stand before a noun: a word ending in S after them is a plural.
constexpr std::string_view kBeforeANoun[] = {
    "MY",    "YOUR",  "HIS",     "HER",     "OUR",   "THEIR", "THE",    "A",    "AN",   "THESE", "THOSE",
    "SOME",  "ALL",   "BEST",    "LITTLE",  "BIG",   "OLDER", "YOUNGER", "OLD", "NEW",  "EX",    "STEP",
    "GRAND", "CLOSE", "REAL",    "OWN",     "TWO",   "THREE", "MANY",   "FEW",  "OTHER", "LAST", "FORMER",
};

constexpr std::string_view kIrregularPlurals[] = {"CHILDREN", "PEOPLE", "MEN", "WOMEN", "POLICE", "COPS"};

constexpr std::string_view kQuestionWords[] = {"WHEN", "WHERE", "WHY", "WHO", "WHOM", "WHOSE", "WHAT", "WHICH", "HOW"};

// Each list is sieved once, on its first look.
template <const auto& List>
bool isOneOf(std::string_view word) {
  // The list is the template argument, so each list has its own instance of this function and with
  // it its own static set.
  static const WordSet set(List);
  return set.contains(word);
}

// ONLY has to be in the list, because the LY rule starts at five letters.
bool isAdverb(std::string_view word) { return isOneOf<kAdverbs>(word) || (word.size() > 4 && word.ends_with("LY")); }

}  // namespace

// The lists are asked first, so that IS, DON'T and MISS are accepted before the rules on length,
// apostrophe and SS can turn them down. Forms in ING are not recognised by their ending;
// plainVerbPhrase tests for that ending itself.
bool isVerbForm(std::string_view word) {
  if (isOneOf<kAuxiliaries>(word) || isOneOf<kIrregularPasts>(word) || isOneOf<kPlainVerbs>(word)) return true;
  if (word.size() < 4 || word.find('\'') != std::string_view::npos) return false;
  if (word.ends_with("ED")) return true;
  // Spelling alone decides here, so KIDS passes just as HATES does. ALWAYS and SOMETIMES must stay
  // in kNotVerbsInS: beginsWithVerb asks this function before isAdverb and would otherwise take
  // them for the verb.
  return word.ends_with("S") && !word.ends_with("SS") && !word.ends_with("US") && !isOneOf<kNotVerbsInS>(word);
}

// Only the last word and the one before it count, and empty input gives false. An apostrophe
// anywhere in the last word is enough, in HE'S as much as in DON'T.
bool endsInVerb(std::string_view words) {
  std::string_view last, previous;
  forEachWord(words, [&](std::string_view word) {
    previous = last;
    last = word;
  });
  if (last.empty()) return false;
  if (last == "TO" || isOneOf<kAuxiliaries>(last) || isOneOf<kIrregularPasts>(last) ||
      isOneOf<kContractedVerbs>(last) || last.find('\'') != std::string_view::npos)
    return true;
  if (last.size() >= 4 && last.ends_with("ED")) return true;
  // The word before tells a verb from a plural: in MOTHER HATES the S marks a verb, in MY PARENTS
  // the MY marks a noun. A single word in S has nothing before it and is not taken as a verb.
  return !previous.empty() && last.ends_with("S") && !last.ends_with("SS") && !isOneOf<kBeforeANoun>(previous);
}

// The bound on length keeps out HIS, ITS and US, the SS test BOSS, and the last test a possessive
// such as MOTHER'S.
bool takesPlainVerbs(std::string_view word) {
  return isOneOf<kIrregularPlurals>(word) || word == "I" || word == "YOU" || word == "WE" || word == "THEY" ||
         (word.size() > 3 && word.ends_with("S") && !word.ends_with("SS") && !word.ends_with("'S"));
}

bool beginsAsPredicate(std::string_view words) {
  const std::string_view word = firstWordOf(words);
  if (word.empty()) return false;
  // DO and BE are named here because they stand among the auxiliaries, not in kPlainVerbs. LET is
  // in both the past and the plain list, and the plain one wins: LEFT ME begins as a predicate,
  // LET ME does not.
  return isVerbForm(word) && !isOneOf<kPlainVerbs>(word) && word != "DO" && word != "BE";
}

// Walks over at most two adverbs and lets the first other word decide: NEVER REALLY LISTEN is true
// through LISTEN. Returning false from the callback ends the walk. Empty input, or adverbs alone,
// leave the answer false.
bool beginsWithVerb(std::string_view words, bool pluralSubject) {
  int adverbs = 0;
  bool verb = false;
  forEachWord(words, [&](std::string_view word) {
    if (isVerbForm(word)) {
      verb = true;
      return false;
    }
    if (isAdverb(word)) return ++adverbs <= 2;
    // After a plural subject an unlisted word is presumed to be its verb, as DIVORCE in MY PARENTS
    // DIVORCE, unless it is a known non-verb, ends in ING, or holds an apostrophe or a digit.
    verb = pluralSubject && !isOneOf<kNeverAfterASubject>(word) && !word.ends_with("ING") &&
           word.find('\'') == std::string_view::npos && word.find_first_of("0123456789") == std::string_view::npos;
    return false;
  });
  return verb;
}

bool isQuestionWord(std::string_view word) { return isOneOf<kQuestionWords>(word); }

namespace {

// Adverbs that read wrong right after TO (DECIDE TO ALMOST QUIT).
constexpr std::string_view kAdverbsNotAfterTo[] = {"ALMOST", "NEARLY", "REALLY",   "JUST",     "FINALLY",
                                                   "ACTUALLY", "ALREADY", "SERIOUSLY", "SOMETIMES", "OFTEN"};

// Verbs of thinking or feeling that take OF, ABOUT or LIKE before a verb in ING.
constexpr std::string_view kThinkingVerbs[] = {"THINK", "THINKS", "THINKING", "THOUGHT", "FEEL", "FEELS",
                                               "FEELING", "FELT", "DREAM", "DREAMING", "DREAMT", "DREAMED",
                                               "TALK", "TALKING", "TALKED"};
constexpr std::string_view kBeforeIng[] = {"OF", "ABOUT", "LIKE"};

// Words in ING that are no verb.
constexpr std::string_view kNounsInIng[] = {"SOMETHING", "NOTHING", "ANYTHING", "EVERYTHING", "MORNING", "EVENING",
                                            "WEDDING",   "CEILING", "BUILDING", "MEETING",   "DARLING", "SIBLING"};

// Y counts as a consonant, so plainFormOf checks for it separately where a stem such as TY or CRY
// has no other vowel.
bool isVowel(char c) { return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U'; }


}  // namespace

// Strips ING and then restores the spelling, the first rule that fits deciding. The order matters:
// doubled consonants are settled before the rules that add an E. A word that is too short, does
// not end in ING or is a listed noun comes back unchanged.
std::string plainFormOf(std::string_view word) {
  if (word.size() < 5 || !word.ends_with("ING") || isOneOf<kNounsInIng>(word)) return std::string(word);
  std::string stem(word.substr(0, word.size() - 3));
  if (std::none_of(stem.begin(), stem.end(), isVowel) && stem.back() != 'Y') return std::string(word);  // BRING
  // The word has at least five letters, so the stem has at least two and both reads stay inside
  // it.
  const char last = stem.back();
  const char before = stem[stem.size() - 2];
  // DYING, LYING, TYING.
  if (stem.size() == 2 && last == 'Y' && !isVowel(before)) return stem.substr(0, 1) + "IE";
  // QUITTING, STOPPING; but CALLING, KISSING, BUZZING, STUFFING keep both.
  if (last == before && !isVowel(last) && last != 'L' && last != 'S' && last != 'Z' && last != 'F') {
    stem.pop_back();
    return stem;
  }
  // Stems that lost an E: MOVING, DANCING, CHANGING, NURSING, ARGUING, FREEZING.
  if (last == 'V' || last == 'C' || last == 'U' || (last == 'Z' && before != 'Z') ||
      (last == 'G' && (before == 'D' || before == 'R')) || (stem.size() > 4 && stem.ends_with("ANG")) ||
      (last == 'S' && (before == 'R' || before == 'P' || before == 'L' || before == 'N')))
    return stem + "E";
  // One syllable of one vowel and one consonant (MAKING, HATING, USING):
  // had the vowel been short, the consonant would have been doubled.
  const auto vowels = std::count_if(stem.begin(), stem.end(), isVowel);
  const bool oneVowelBeforeLast = vowels == 1 && isVowel(before);
  // MAK has one vowel, right before its last letter, and becomes MAKE. VISIT has two vowels and
  // WORK has R before its K, so neither gains an E; W, X and Y are left out for SHOW, FIX and
  // PLAY.
  if (oneVowelBeforeLast && !isVowel(last) && last != 'W' && last != 'X' && last != 'Y') return stem + "E";
  // The stem is already the verb: GOING gives GO. HANGING gives HANG, because the ANG rule above
  // asks for more than four letters, which CHANG has.
  return stem;
}

// The result is the words from the first plain verb on, joined by single spaces. It is empty only
// when words holds no word, which finishReply checks before using it.
std::string plainVerbPhrase(std::string_view words) {
  std::vector<std::string_view> list;
  forEachWord(words, [&list](std::string_view word) { list.push_back(word); });
  std::size_t first = 0;
  // One skip can uncover another, so both are tried until neither applies: ALMOST WANTED TO REALLY
  // QUIT loses ALMOST and WANTED TO in the first pass, REALLY in the second, and leaves QUIT. Each
  // change moves first forward, so the loop ends.
  for (bool changed = true; changed;) {
    changed = false;
    // The last word is never skipped, so a lone REALLY stays.
    while (first + 1 < list.size() && isOneOf<kAdverbsNotAfterTo>(list[first])) {
      ++first;
      changed = true;
    }
    // WANTED TO QUIT, TRYING TO LEAVE, HAVE TO GO.
    if (first + 2 < list.size() && list[first + 1] == "TO" &&
        (isVerbForm(list[first]) || list[first].ends_with("ING"))) {
      // The bound above asks for a word after TO, so WANTED TO on its own is kept whole.
      first += 2;
      changed = true;
    }
  }
  std::string result;
  std::size_t next = first;
  // Tested before the plain ING case, since THINKING OF LEAVING HIM would otherwise give THINK OF
  // LEAVING HIM instead of LEAVE HIM.
  if (first + 2 < list.size() && isOneOf<kThinkingVerbs>(list[first]) && isOneOf<kBeforeIng>(list[first + 1]) &&
      list[first + 2].ends_with("ING")) {
    result = plainFormOf(list[first + 2]);
    next = first + 3;
  } else if (first < list.size() && list[first].ends_with("ING")) {
    result = plainFormOf(list[first]);
    next = first + 1;
  }
  // When neither case applied, next is still first and the remaining words are copied as they
  // stand.
  for (; next < list.size(); ++next) {
    if (!result.empty()) result += ' ';
    result += list[next];
  }
  return result;
}

}  // namespace zorva
