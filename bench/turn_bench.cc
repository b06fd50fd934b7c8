// A whole turn's computing on the shipped base, line by line of the corpus
// (tests/data/patient_lines.txt): the screening, the key search, the
// composition and the finishing of the reply, without the console.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "bench_support.h"
#include "common/clock.h"
#include "common/random.h"
#include "common/stepping_clock.h"
#include "knowledge/knowledge_base.h"
#include "knowledge/reply_composer.h"
#include "knowledge/topic_memory.h"
#include "text/line_screening.h"
#include "text/pronoun_swap.h"
#include "text/reply_finish.h"
#include "text/turn_lines.h"

namespace zorva {
namespace {

std::vector<std::string> corpus() {
  std::ifstream in(std::string(ZORVA_SOURCE_DIR) + "/tests/data/patient_lines.txt");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

// The state that outlasts a turn: topics, the previous line and the random sequence carry over, so
// a line's cost depends on those before it.
struct TurnRig {
  const KnowledgeBase kb = shippedKnowledgeBase();
  SteppingClock clock{DateTime{2000, 6, 5, 1, 9, 0, 0, 0}};
  // Built from clock, which must therefore be declared first.
  ClockSeededRandom random{clock, 1};
  TurnLines lines;
  TopicMemory topics;
  SwapTables tables;
  const ShortText patientName = "DAN";
  ShortText timeWord;
  ComposedReply reply;  // kept from turn to turn, as the turn loop keeps it
  std::uint16_t turnCount = 0;

  void turn(const std::string& typed) {
    // The copy brings no terminator. Clearing first removes the tail of a longer earlier line, and
    // stopping at kRawLineSize - 1 leaves a zero at the end.
    lines.rawLine.fill(0);
    std::memcpy(lines.rawLine.data(), typed.data(), std::min<std::size_t>(typed.size(), kRawLineSize - 1));
    prepareRawLine(lines.rawLine);
    benchmark::DoNotOptimize(lineHasLetter(lines.rawLine));
    // A blank line leaves before the count and previousLine change.
    if (lineIsBlank(lines.rawLine)) return;
    // Must come before buildTurnLines, which writes the new patientLine over the old one.
    lines.previousLine = lines.patientLine;
    ++turnCount;
    // The draw is 0 or 1, so the table is built with 1 or 2.
    buildPronounTable(random.random(2) + 1, tables.pronouns);
    if (buildTurnLines(lines)) return;
    benchmark::DoNotOptimize(swearPenalty(lines.patientLine, turnCount, random));
    benchmark::DoNotOptimize(apologyCredit(lines.patientLine, random));
    benchmark::DoNotOptimize(isBadEnglish(lines.patientLine));
    composeReply(reply, lines.patientLine, false, lines, kb, topics, tables, random);
    tidySpacingInPlace(reply.text);
    finishReply(reply.text, {patientName, reply.match.keyword, timeWord}, tables, clock.now(), random);
    benchmark::DoNotOptimize(reply.text);
  }
};

// One iteration is the whole corpus. The rig is made before the loop, which keeps reading and
// parsing the data file out of the measured time.
void BM_WholeTurn(benchmark::State& state) {
  const std::vector<std::string> lines = corpus();
  TurnRig rig;
  for (auto _ : state)
    for (const std::string& line : lines) rig.turn(line);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(lines.size()));

  // The median over the corpus of each line's own time, 200 turns of it.
  std::vector<double> each;
  // Runs after the benchmark's own loop, so it adds nothing to the reported time. Dividing by 200
  // gives the mean of one turn: 500 microseconds for the batch count as 2.5.
  for (const std::string& line : lines) {
    const auto start = std::chrono::steady_clock::now();
    for (int n = 0; n < 200; ++n) rig.turn(line);
    each.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / 200);
  }
  // Puts just the middle element in its sorted place, which is all a median needs. With 4 lines it
  // is index 2, the upper of the middle pair.
  std::nth_element(each.begin(), each.begin() + static_cast<std::ptrdiff_t>(each.size() / 2), each.end());
  state.counters["median_us"] = each[each.size() / 2];
  state.counters["lines"] = static_cast<double>(lines.size());
}
BENCHMARK(BM_WholeTurn)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zorva
