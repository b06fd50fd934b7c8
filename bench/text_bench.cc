/*
 * Times the pronoun swap, the grammar repair and the tidying of spaces, each alone, on fixed
 * texts. The swap and the repair each have one helper that runs the loop, called once with a text
 * full of matches and once with plain words, so that the gap between the two figures shows what
 * the replacing costs beyond the looking. Tables and random draws are set up before the loop and
 * stay out of the time.
 */
#include <benchmark/benchmark.h>

#include "common/clock.h"
#include "common/random.h"
#include "common/short_text.h"
#include "common/stepping_clock.h"
#include "text/grammar_repair.h"
#include "text/pronoun_swap.h"
#include "text/reply_finish.h"

namespace zorva {
namespace {

// A long echo, full to the capacity, with something for most rows of the
// swap and the repair to do.
const ShortText kLongEcho(
    " I AM SAD BECAUSE MY MOTHER SAYS YOU ARE NOT KIND TO MY SELF AND I'M TIRED OF YOUR WORDS WHEN WE WAS "
    "YOUNG I DONT THINK YOU'RE RIGHT ABOUT ME AND I CANT SLEEP FOR 10 HOURS WITH I BUT I'VE TOLD YOU "
    "THAT MY FRIENDS WERE THERE AND YOU WERE NOT I WANNA GO HOME TO MY WIFE AND 2 KIDS ");

// Plain words with nothing to replace: the cost of only looking.
const ShortText kLongPlain(
    " THE WEATHER HAS BEEN GREY FOR WEEKS AND THE GARDEN LOOKS TIRED THE TREES ARE BARE THE BIRDS HAVE "
    "GONE SOUTH AND THE NEIGHBOURS KEEP THEIR CURTAINS DRAWN ALL DAY LONG WHILE THE RAIN FALLS ON THE "
    "ROOFS OF THE TOWN AND THE RIVER RISES SLOWLY ");

void swapBench(benchmark::State& state, const ShortText& input) {
  SteppingClock clock;
  ClockSeededRandom random(clock, 1);
  SwapTables tables;
  for (auto _ : state) {
    // A fresh copy for each pass: a text already swapped would leave the next pass other work. The
    // copy is part of the measured time.
    ShortText text = input;
    swapPronouns(text, tables, random);
    benchmark::DoNotOptimize(text);
  }
  // Counts the characters put in, not those that come out, so a swap that lengthens the text does
  // not raise the rate.
  state.SetBytesProcessed(state.iterations() * input.length());
}

void repairBench(benchmark::State& state, const ShortText& input) {
  SteppingClock clock;
  ClockSeededRandom random(clock, 1);
  GrammarTable table;
  for (auto _ : state) {
    ShortText text = input;
    repairGrammar(text, table, random);
    benchmark::DoNotOptimize(text);
  }
  state.SetBytesProcessed(state.iterations() * input.length());
}

void BM_SwapPronounsLongEcho(benchmark::State& state) { swapBench(state, kLongEcho); }
BENCHMARK(BM_SwapPronounsLongEcho);

void BM_SwapPronounsLongPlain(benchmark::State& state) { swapBench(state, kLongPlain); }
BENCHMARK(BM_SwapPronounsLongPlain);

void BM_RepairGrammarLongEcho(benchmark::State& state) { repairBench(state, kLongEcho); }
BENCHMARK(BM_RepairGrammarLongEcho);

void BM_RepairGrammarLongPlain(benchmark::State& state) { repairBench(state, kLongPlain); }
BENCHMARK(BM_RepairGrammarLongPlain);

void BM_TidySpacing(benchmark::State& state) {
  const ShortText input("WHY DO   YOU SAY   THAT , DAN ?  I SEE .   AND   THEN  !  ");
  // The result is returned and the input is const, so this loop needs no copy of its own.
  for (auto _ : state) benchmark::DoNotOptimize(tidySpacing(input));
}
BENCHMARK(BM_TidySpacing);

}  // namespace
}  // namespace zorva
