#include "text/grammar_repair.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "common/packed_texts.h"
#include "common/random.h"
#include "common/short_text.h"
#include "text/row_index.h"
#include "text/text_parts.h"
#include "text/word_sieve.h"

namespace zorva {

namespace {

struct GrammarRow {
  std::string_view source;
  std::string_view target;
  std::string_view otherTarget = {};  // the form a draw of 0 gives; empty for one-form rows
};

// Applied in this order. Sources are capitals, digits and apostrophes with a
// space at each end (three ME rows lack the trailing one, so that they also
// match at the start of a longer word); targets are in small letters by the
// case rule (pronoun_swap.h) and hold no digit, so nothing a row writes is
// matched again, and the longer of two overlapping sources stands first
// where it matters.
constexpr std::array<GrammarRow, kGrammarRows> kGrammarTable{{
    // Doubled words. YOU YOU is not among them: the swap makes it of ME I
    // ("TOLD ME I WAS" becomes "TOLD YOU YOU WERE"), where both words belong.
    {" WILL WILL ", " will "},
    {" AN AN ", " an "},
    {" BE BE ", " be "},
    {" IS IS ", " is "},
    {" WAS WAS ", " was "},
    {" A A ", " a "},
    {" MY MY ", " my "},
    {" YOUR YOUR ", " your "},
    // ME with ARE.
    {" ME ARE NOT ", " i ain't "},
    {" ME AREN'T ", " i am not "},
    {" ARE ME ", " am i "},
    // Double negatives and a doubled BEING.
    {" DIDN'T NOT ", " did "},
    {" DOESN'T NOT ", " does "},
    {" SHAN'T NOT ", " shall "},
    {" WEREN'T NOT ", " were "},
    {" AIN'T NOT ", " am "},
    {" WON'T NOT ", " will "},
    {" DON'T NOT ", " do "},
    {" SHOULDN'T NOT ", " should "},
    {" COULDN'T NOT ", " could "},
    {" MAYN'T NOT ", " may "},
    {" AREN'T NOT ", " are "},
    {" WASN'T NOT ", " was "},
    {" CAN'T NOT ", " can "},
    {" BEING BEING ", " being "},
    {" NOT BE NOT ", " be "},
    // Verbs next to ME or WE.
    {" AM ME ", " am i "},
    {" WE WAS ", " we were ", " you were "},
    {" WHY ME ", " why i "},
    {" AREN'T ME ", " ain't i "},
    {" ME WERE", " i was"},
    {" ME WAS", " i was"},
    // Numbers written in digits.
    {" 95 ", " ninety-five "},
    {" 66 ", " sixty-six "},
    {" 33 ", " thirty-three "},
    {" 75 ", " seventy-five "},
    {" 1000000000 ", " a billion "},
    {" 100000000 ", " one-hundred million "},
    {" 50000000 ", " fifty million "},
    {" 10000000 ", " ten million "},
    {" 5000000 ", " five million "},
    {" 2000000 ", " two million "},
    {" 1000000 ", " a million "},
    {" 500000 ", " five-hundred thousand "},
    {" 200000 ", " two-hundred thousand "},
    {" 100000 ", " a hundred thousand "},
    {" 50000 ", " fifty thousand "},
    {" 25000 ", " twenty-five thousand "},
    {" 20000 ", " twenty thousand "},
    {" 15000 ", " fifteen thousand "},
    {" 10000 ", " ten thousand "},
    {" 9000 ", " nine-thousand "},
    {" 8000 ", " eight-thousand "},
    {" 7000 ", " seven-thousand "},
    {" 6000 ", " six-thousand "},
    {" 5000 ", " five-thousand "},
    {" 4000 ", " four-thousand "},
    {" 3000 ", " three-thousand "},
    {" 2500 ", " two-thousand five-hundred "},
    {" 2000 ", " two-thousand "},
    {" 1500 ", " one thousand five-hundred "},
    {" 1250 ", " one-thousand two-hundred and fifty "},
    {" 1200 ", " one-thousand and two-hundred "},
    {" 1100 ", " one-thousand and a hundred "},
    {" 1000 ", " one-thousand "},
    {" 900 ", " nine-hundred "},
    {" 800 ", " eight-hundred "},
    {" 750 ", " seven-hundred and fifty "},
    {" 700 ", " seven-hundred "},
    {" 600 ", " six-hundred "},
    {" 500 ", " five-hundred "},
    {" 400 ", " four-hundred "},
    {" 300 ", " three-hundred "},
    {" 250 ", " two-hundred and fifty "},
    {" 200 ", " two-hundred "},
    {" 150 ", " one-hundred and fifty "},
    {" 100 ", " one-hundred "},
    {" 90 ", " ninety "},
    {" 80 ", " eighty "},
    {" 70 ", " seventy "},
    {" 60 ", " sixty "},
    {" 50 ", " fifty "},
    {" 40 ", " fourty "},
    {" 30 ", " thirty "},
    {" 25 ", " twenty-five "},
    {" 20 ", " twenty "},
    {" 19 ", " nineteen "},
    {" 18 ", " eighteen "},
    {" 17 ", " seventeen "},
    {" 16 ", " sixteen "},
    {" 15 ", " fifteen "},
    {" 14 ", " fourteen "},
    {" 13 ", " thirteen "},
    {" 12 ", " twelve "},
    {" 11 ", " eleven "},
    {" 10 ", " ten "},
    {" 9 ", " nine "},
    {" 8 ", " eight "},
    {" 7 ", " seven "},
    {" 6 ", " six "},
    {" 5 ", " five "},
    {" 4 ", " four "},
    {" 3 ", " three "},
    {" 2 ", " two "},
    {" 1 ", " one "},
    // Questions and clauses with ME after the verb.
    {" ME DO NOT ", " i do not "},
    {" ME DONT ", " i don't "},
    {" ME DON'T ", " i don't "},
    {" ME HAVEN'T ", " i haven't "},
    {" ME HAVENT ", " i haven't "},
    {" THAT ME ", " that i "},
    {" WAS ME ", " was i "},
    {" HADE NOT ME ", " have not i "},
    {" HAVN'T ME ", " haven't i "},
    {" HAVENT ME ", " haven't i "},
    {" HAD NOT ME ", " had not i "},
    {" HADNT ME ", " hadn't i "},
    {" HADN'T ME ", " hadn't i "},
    {" HAD ME ", " had i "},
    {" CAN'T ME ", " can't i "},
    {" CANNOT ME ", " cannot i "},
    {" CANT ME ", " can't i "},
    {" WON'T ME ", " won't i "},
    {" WONT ME ", " won't i "},
    {" WILL NOT ME ", " won't i "},
    {" MAY ME ", " may i "},
    {" SHOULD ME ", " should i "},
    {" COULD ME ", " could i "},
    {" CAN ME ", " can i "},
    {" HAVE ME ", " have i "},
    {" WOULD ME ", " would i "},
    {" WILL ME ", " will i "},
    {" DID ME ", " did i "},
    {" DO ME ", " do i "},
    // Contractions typed without their apostrophe.
    {" THATIS ", " that is "},
    {" WHATIS ", " what is "},
    {" THEYD ", " they'd "},
    {" HED ", " he'd "},
    {" THEYRE ", " they're "},
    {" HES ", " he's "},
    {" SHES ", " she's "},
    {" WHATS ", " what's "},
    {" WILLNT ", " will not "},
    {" HAVENT ", " haven't "},
    {" HADNT ", " hadn't "},
    {" WASNT ", " wasn't "},
    {" WERENT ", " weren't "},
    {" AINT ", " ain't "},
    {" HERES ", " here's "},
    {" WHICHS ", " which's "},
    {" HOWS ", " how's "},
    {" WHYS ", " why's "},
    {" WHENS ", " when's "},
    {" WHERES ", " where's "},
    {" WHOS ", " who's "},  // beside its sisters, so that WHOS gets its apostrophe too
    {" THERES ", " there's "},
    {" THATS ", " that's "},
    {" ITS ", " it's "},
    // ME before a verb, I after a preposition, question words before ME, and two slang forms.
    {" ME TALK ", " i talk "},
    {" ME WON'T ", " i won't "},
    {" ME WONT ", " i won't "},
    {" ME ASKED ", " i asked "},
    {" ME ASK ", " i ask "},
    {" ME DIDN'T ", " i didn't "},
    {" ME DIDNT ", " i didn't "},
    {" ME DO ", " i do "},
    {" ME DID ", " i did "},
    {" ME HAVE ", " i have "},
    {" ME HAD ", " i had "},
    {" ME SAY ", " i say "},
    {" ME SAID ", " i said "},
    {" ME THOUGHT ", " i thought "},
    {" ME THINK ", " i think "},
    {" ME COULDN'T ", " i couldn't "},
    {" ME CAN'T ", " i can't "},
    {" ME CANNOT ", " i cannot "},
    {" ME CANT ", " i can't "},
    {" ME COULDNT ", " i couldn't "},
    {" ME CAN ", " i can "},
    {" ME COULD ", " i could "},
    {" ME SHOULDN'T ", " i shouldn't "},
    {" ME SHOULDNT ", " i shouldn't "},
    {" ME SHOULD ", " i should "},
    {" ME SHALL NOT ", " i shall not "},
    {" ME SHANT ", " i shall not "},
    {" ME SHALL ", " i shall "},
    {" ME WOULD", " i would"},
    {" IN I ", " in me "},
    {" WITH I ", " with me "},
    {" BE I ", " be me "},
    {" BY I ", " by me "},
    {" TO I ", " to me "},
    {" ME LOVE ", " i love "},
    {" ME LIKE ", " i like "},
    {" WANNA ", " want to "},
    {" GONNA ", " going to "},
    {" WHICH ME ", " which i "},
    {" WHO ME ", " who i "},
    {" HOW ME ", " how i "},
    {" WHAT ME ", " what i "},
    {" WHERE ME ", " where i "},
    {" ME WILL ", " i will "},
    {" WHEN ME ", " when i "},
    {" IF ME ", " if i "},
    // More negatives typed without their apostrophe. They stand after the ME
    // rows, so that ME WONT is mended there as a whole.
    {" ISNT ", " isn't "},
    {" ARENT ", " aren't "},
    {" HASNT ", " hasn't "},
    {" WONT ", " won't "},
    // Negative contractions typed without their apostrophe, with a form chosen at build time.
    {" MAYNT ", " mayn't ", " may not "},
    {" WOULDNT ", " wouldn't ", " would not "},
    {" SHOULDNT ", " shouldn't ", " should not "},
    {" COULDNT ", " couldn't ", " could not "},
    {" DOESNT ", " doesn't ", " does not "},
    {" DIDNT ", " didn't ", " did not "},
    {" CANT ", " can't ", " cannot "},
    {" DONT ", " don't ", " do not "},
}};

// The two-form rows, in the order in which their forms are drawn.
constexpr std::array<std::string_view, 9> kDrawOrder{
    " WE WAS ", " DONT ", " CANT ", " DIDNT ", " DOESNT ", " COULDNT ", " SHOULDNT ", " WOULDNT ", " MAYNT ",
};

constexpr int rowOf(std::string_view source) {
  for (int row = 0; row < kGrammarRows; ++row) {
    if (kGrammarTable[row].source == source) return row;
  }
  return -1;
}

constexpr bool everyTwoFormRowIsDrawnOnce() {
  int twoFormRows = 0;
  for (const GrammarRow& row : kGrammarTable) twoFormRows += row.otherTarget.empty() ? 0 : 1;
  if (twoFormRows != static_cast<int>(kDrawOrder.size())) return false;
  for (std::string_view source : kDrawOrder) {
    int row = rowOf(source);
    if (row < 0 || kGrammarTable[row].otherTarget.empty()) return false;
  }
  return true;
}
static_assert(everyTwoFormRowIsDrawnOnce());

constexpr std::array<std::uint32_t, kGrammarRows> kAnchors = [] {
  std::array<std::uint32_t, kGrammarRows> anchors{};
  for (int row = 0; row < kGrammarRows; ++row) anchors[row] = WordSieve::anchorOf(kGrammarTable[row].source);
  return anchors;
}();
constexpr RowIndex<kGrammarRows> kRowIndex(kAnchors);

// The rows' texts as the program keeps them (the table above is read only as
// the program is compiled): source, target and other target of each row.
constexpr std::array<std::string_view, 3 * kGrammarRows> kRowTexts =
    textsOfRows(kGrammarTable, &GrammarRow::source, &GrammarRow::target, &GrammarRow::otherTarget);
constexpr PackedTexts<charsOf(kRowTexts), kRowTexts.size()> kRowText(kRowTexts);

struct PackedRows {
  static constexpr std::string_view source(int row) { return kRowText[3 * row]; }
  static constexpr std::string_view target(int row) { return kRowText[3 * row + 1]; }
  static constexpr std::string_view otherTarget(int row) { return kRowText[3 * row + 2]; }
};
constexpr PackedRows kRows;

constexpr bool rowsArePackedWhole() {
  for (int row = 0; row < kGrammarRows; ++row) {
    if (kRows.source(row) != kGrammarTable[row].source || kRows.target(row) != kGrammarTable[row].target ||
        kRows.otherTarget(row) != kGrammarTable[row].otherTarget)
      return false;
  }
  return true;
}
static_assert(rowsArePackedWhole());

constexpr std::array<int, kDrawOrder.size()> kDrawRows = [] {
  std::array<int, kDrawOrder.size()> rows{};
  for (std::size_t i = 0; i < kDrawOrder.size(); ++i) rows[i] = rowOf(kDrawOrder[i]);
  return rows;
}();

void buildGrammarTable(GrammarTable& table, Random& random) {
  random.reseedFromClock();
  for (int row = 0; row < kGrammarRows; ++row) table.targets[row] = kRows.target(row);
  for (const int row : kDrawRows) {
    if (random.random(2) == 0) table.targets[row] = kRows.otherTarget(row);
  }
  table.built = true;
}

}  // namespace

void repairGrammar(ShortText& text, GrammarTable& table, Random& random) {
  if (!table.built) buildGrammarTable(table, random);
  // Every replacement removes at least one capital or digit and writes none,
  // so each loop ends. Only the rows whose first word the text holds are
  // looked for; a replacement names the rows after it of the words it may
  // have made: its target's, or where it may have joined or split the words
  // beside it, the whole text's.
  RowSet rows = kRowIndex.rowsFor(text.view());
  for (int row = rows.next(0); row >= 0; row = rows.next(row + 1)) {
    const std::string_view source = kRows.source(row);
    const std::string_view target = table.targets[row];
    for (int at = text.find(source); at > 0; at = text.find(source)) {
      text.erase(at, static_cast<int>(source.size()));
      text.insert(target, at);
      kRowIndex.addRowsOfWords(WordSieve::keepsWordsAround(source, target) ? target : text.view(), row + 1, rows);
    }
  }
  upperCaseInPlace(text);
}

std::string_view grammarSource(int row) {
  if (row < 0 || row >= kGrammarRows) throw std::out_of_range("grammarSource: no such row");
  return kRows.source(row);
}

}  // namespace zorva
