#include "text/pronoun_swap.h"

#include <array>
#include <string_view>

#include "common/packed_texts.h"
#include "common/random.h"
#include "common/short_text.h"
#include "text/grammar_repair.h"
#include "text/text_parts.h"
#include "text/word_senses.h"
#include "text/word_sieve.h"

namespace zorva {

namespace {

struct PronounRow {
  std::string_view source;
  std::string_view style1;
  std::string_view style2;  // empty: the same as style 1
};

// In the order in which the rows are applied; targets are in small letters
// by the case rule (pronoun_swap.h). YOUR SELF stands
// beside its sister MY SELF, ahead of YOUR, so that it becomes MYSELF rather
// than MY SELF. WAS and WERE change only together with their own person, so
// that HE WAS and THEY WERE stay as they are. " I'M" has no trailing space
// and so also matches at the head of a longer word. IM, IVE, ILL and ID,
// typed without their apostrophe, stand beside their apostrophe forms. The
// patient's WE, US, OUR and OURS leave Zorva out: they become YOU and YOUR,
// the verb after WE kept in its plural (WE WAS, typed so, as YOU WERE). The
// negatives of BE change with their person as WAS and WERE do, so that I
// WASN'T becomes YOU WEREN'T, not YOU WASN'T.
constexpr std::array<PronounRow, kPronounEntries> kPronounRows{{
    {" MY SELF ", " yourself ", ""},
    {" YOUR SELF ", " myself ", ""},
    {" YOURSELF ", " myself ", ""},
    {" YOURSELVES ", " ourselves ", ""},
    {" OURSELVES ", " yourselves ", ""},
    {" YOU ARE ", " i am ", " i'm "},
    {" I AM ", " you are ", " you're "},
    {" YOU WERE ", " i was ", ""},
    {" I WAS ", " you were ", ""},
    {" I WERE ", " you were ", ""},
    {" WERE YOU ", " was i ", ""},
    {" WAS I ", " were you ", ""},
    {" YOUR ", " my ", ""},
    {" I'VE ", " you've ", " you have "},
    {" IVE ", " you've ", " you have "},
    {" YOU'VE ", " i've ", " i have "},
    {" I'M", " you're ", " you are "},
    {" IM ", " you're ", " you are "},
    {" YOU'RE ", " i'm ", " i am "},
    {" I WASN'T ", " you weren't ", ""},
    {" I WASNT ", " you weren't ", ""},
    {" YOU WEREN'T ", " i wasn't ", ""},
    {" YOU WERENT ", " i wasn't ", ""},
    {" WASN'T I ", " weren't you ", ""},
    {" WEREN'T YOU ", " wasn't i ", ""},
    {" YOU AREN'T ", " i am not ", " i'm not "},
    {" YOU ARENT ", " i am not ", " i'm not "},
    {" AM ", " are ", ""},
    {" I ", " you ", ""},
    {" YOU ", " me ", ""},
    {" ME ", " you ", ""},
    {" MY ", " your ", ""},
    {" AIN'T ", " aren't ", " are not "},
    {" AINT ", " aren't ", " are not "},
    {" MYSELF ", " yourself ", ""},
    {" YOURS ", " mine ", ""},
    {" MINE ", " yours ", ""},
    {" YOURE ", " i'm ", " i am "},
    {" YOU'LL ", " i will ", " i'll "},
    {" I'LL ", " you will ", " you'll "},
    {" ILL ", " you will ", " you'll "},
    {" I'D ", " you would ", " you'd "},
    {" ID ", " you would ", " you'd "},
    {" YOU'D ", " i would ", " i'd "},
    {" WE ARE ", " you are ", " you're "},
    {" WE WERE ", " you were ", ""},
    {" WE WAS ", " you were ", ""},
    {" WE'RE ", " you're ", " you are "},
    {" WE'VE ", " you've ", " you have "},
    {" WE'LL ", " you will ", " you'll "},
    {" WE'D ", " you would ", " you'd "},
    {" WE ", " you ", ""},
    {" US ", " you ", ""},
    {" OURS ", " yours ", ""},
    {" OUR ", " your ", ""},
}};

// Every source fits the thirteen characters of an entry's source, and every
// target as many.
constexpr bool rowsFitTheEntries() {
  for (const PronounRow& row : kPronounRows)
    if (row.source.size() > 13 || row.style1.size() > 13 || row.style2.size() > 13) return false;
  return true;
}
static_assert(rowsFitTheEntries());

// The rows' texts as the program keeps them (the rows above are read only as
// the program is compiled): source, style 1 and style 2 of each row.
constexpr std::array<std::string_view, 3 * kPronounEntries> kRowTexts =
    textsOfRows(kPronounRows, &PronounRow::source, &PronounRow::style1, &PronounRow::style2);
constexpr PackedTexts<charsOf(kRowTexts), kRowTexts.size()> kRowText(kRowTexts);

}  // namespace

void buildPronounTable(int style, PronounTable& table) {
  table.contractionStyle = style == 2 ? 2 : 1;
  // Mostly the table holds these already, from the turn before; a change of
  // style changes only the targets of the rows with two forms.
  if (table.filledStyle == table.contractionStyle) return;
  const bool first = table.filledStyle == 0;
  for (std::size_t i = 0; i < table.entries.size(); ++i) {
    const std::string_view style1 = kRowText[3 * i + 1];
    const std::string_view style2 = kRowText[3 * i + 2];
    PronounEntry& entry = table.entries[i];
    if (first) {
      entry.source = kRowText[3 * i];
      entry.anchor = WordSieve::anchorOf(entry.source.view());
    }
    if (first || !style2.empty()) entry.target = table.contractionStyle == 2 && !style2.empty() ? style2 : style1;
  }
  table.filledStyle = table.contractionStyle;
}

void swapPronouns(ShortText& text, SwapTables& tables, Random& random, std::string_view wordsBefore) {
  PronounTable& table = tables.pronouns;
  if (!table.built) {
    random.reseedFromClock();
    buildPronounTable(random.random(2) + 1, table);
    table.built = true;
  }

  settleWordSenses(text, wordsBefore);
  // Each loop ends by the case rule (pronoun_swap.h). A row whose first word
  // the text does not hold is passed over.
  WordSieve words(text.view());
  for (const PronounEntry& entry : table.entries) {
    const std::string_view source = entry.source.view();
    if (!words.mayHold(entry.anchor)) continue;
    for (int at = text.find(source); at > 0; at = text.find(source)) {
      text.erase(at, static_cast<int>(source.size()));
      text.insert(entry.target, at);
      if (WordSieve::keepsWordsAround(source, entry.target)) {
        words.add(entry.target);
      } else {
        words.rebuild(text.view());
      }
    }
  }

  mendSwappedPersons(text);
  upperCaseInPlace(text);
  repairGrammar(text, tables.grammar, random);
}

}  // namespace zorva
