// Arbitrary texts of any capacity through the pronoun swap, the grammar
// repair, the spacing tidy and the finishing of a reply.
#include <cstddef>
#include <cstdint>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "common/clock.h"
#include "common/short_text.h"
#include "fuzz_support.h"
#include "session/session_state.h"
#include "text/grammar_repair.h"
#include "text/pronoun_swap.h"
#include "text/reply_finish.h"

namespace zorva {
namespace {

void checkTidy(const ShortText& text) {
  const ShortText tidied = tidySpacing(text);
  // Compared with the text before the tidy, so spaces may be taken out but never added.
  require(tidied.length() <= text.length(), "the tidy never lengthens a text");
  require(!tidied.contains("  "), "the tidy leaves no two spaces in a row");
  // Characters count from 1, so at(length()) is the last one; the empty test must come first
  // because an empty text has no last character.
  require(tidied.empty() || tidied.at(tidied.length()) != ' ', "the tidy leaves no space at the end");
  // A second pass must find nothing left to do.
  require(tidySpacing(tidied) == tidied, "a tidied text stays as it is");
}

}  // namespace
}  // namespace zorva

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace zorva;
  // The texts and the later draws come from one provider, so long texts leave fewer bytes for
  // random. When none are left it goes on with its own sequence, and the run still repeats
  // exactly.
  FuzzedDataProvider data(bytes, size);
  FuzzedRandom random(data);
  SessionState state;
  const int capacity = data.ConsumeIntegralInRange(1, ShortText::kMaxCapacity);
  const std::string first = data.ConsumeRandomLengthString(ShortText::kMaxCapacity);
  const std::string second = data.ConsumeRandomLengthString(ShortText::kMaxCapacity);
  const std::string third = data.ConsumeRandomLengthString(ShortText::kMaxCapacity);

  ShortText swapped(capacity, first);
  swapPronouns(swapped, state.tables, random);
  require(swapped.capacity() == capacity && swapped.length() <= capacity, "the swap keeps the capacity");

  ShortText repaired(capacity, first);
  // Starts again from first, not from swapped, so the repair also meets text that the swap would
  // have changed.
  repairGrammar(repaired, state.tables.grammar, random);
  require(repaired.capacity() == capacity && repaired.length() <= capacity, "the repair keeps the capacity");

  checkTidy(ShortText(capacity, first));

  state.replyText = ShortText(first);
  state.patientName = ShortText(second);
  state.matchedKeyword = ShortText(third);
  // The date is fixed so that the result depends on the input alone.
  finishReply(state.replyText, {state.patientName, state.matchedKeyword, state.timeWord}, state.tables,
              DateTime{2000, 6, 5, 1, 9, 0, 0, 0}, random);
  require(state.replyText.length() <= state.replyText.capacity(), "a finished reply fits its capacity");
  return 0;
}
