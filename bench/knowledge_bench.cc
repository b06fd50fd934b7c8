#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "bench_support.h"
#include "common/clock.h"
#include "common/random.h"
#include "common/stepping_clock.h"
#include "knowledge/care_search.h"
#include "knowledge/data_file.h"
#include "knowledge/data_file_parser.h"
#include "knowledge/key_search.h"
#include "knowledge/knowledge_base.h"
#include "knowledge/reply_composer.h"
#include "knowledge/topic_memory.h"
#include "platform/posix_files.h"
#include "text/line_screening.h"
#include "text/pronoun_swap.h"
#include "text/reply_finish.h"
#include "text/turn_lines.h"

namespace zorva {
namespace {

// Start-up: the shipped data file parsed from bytes already read.
void BM_ParseShippedDataFile(benchmark::State& state) {
  const std::string bytes = shippedDataFile();
  QuietListener listener;
  KnowledgeBase kb;
  for (auto _ : state) {
    benchmark::DoNotOptimize(parseDataFile(bytes, kb, listener));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
  state.counters["keys"] = static_cast<double>(kb.keyList.size());
  state.counters["replies"] = static_cast<double>(kb.replyList.size());
}
BENCHMARK(BM_ParseShippedDataFile);

// The same with the file read first, as start-up does.
void BM_ReadAndParseShippedDataFile(benchmark::State& state) {
  const std::string path = shippedDataFolder() + "/ZORVA.DAT";
  QuietListener listener;
  KnowledgeBase kb;
  PosixFiles files;
  for (auto _ : state) {
    const DataFileBytes file = readDataFile(files, path, "");
    benchmark::DoNotOptimize(parseDataFile(file.bytes, kb, listener));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ReadAndParseShippedDataFile);

// An author's knowledge base many times the shipped one: the parse should
// stay linear in the file's size.
void BM_ParseLargeDataFile(benchmark::State& state) {
  const std::string one = shippedDataFile();
  std::string bytes;
  for (int i = 0; i < state.range(0); ++i) bytes += one;
  QuietListener listener;
  KnowledgeBase kb;
  for (auto _ : state) {
    benchmark::DoNotOptimize(parseDataFile(bytes, kb, listener));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
  state.counters["keys"] = static_cast<double>(kb.keyList.size());
}
BENCHMARK(BM_ParseLargeDataFile)->Arg(10)->Arg(100);

// What the loaded knowledge base holds in memory, counted once.
void BM_KnowledgeBaseFootprint(benchmark::State& state) {
  KnowledgeBase kb;
  for (auto _ : state) kb = shippedKnowledgeBase();
  const double bytes = static_cast<double>(knowledgeBaseBytes(kb));
  const double entries = static_cast<double>(kb.keyList.size() + kb.replyList.size());
  state.counters["bytes"] = bytes;
  state.counters["bytes_per_entry"] = bytes / entries;
  state.counters["entries"] = entries;
}
BENCHMARK(BM_KnowledgeBaseFootprint)->Iterations(1);

// One patient line as the turn makes it: typed into the raw line, tidied,
// turned into patientLine and fullLine.
std::vector<TurnLines> preparedLines() {
  std::vector<TurnLines> lines;
  for (std::string_view typed : patientLines()) {
    TurnLines turn;
    std::memcpy(turn.rawLine.data(), typed.data(), std::min<std::size_t>(typed.size(), kRawLineSize - 1));
    prepareRawLine(turn.rawLine);
    (void)buildTurnLines(turn);
    lines.push_back(turn);
  }
  return lines;
}

// The screening every typed line goes through before a key is looked for.
void BM_ScreenPatientLine(benchmark::State& state) {
  SteppingClock clock;
  ClockSeededRandom random(clock, 1);
  TurnLines session;
  for (auto _ : state) {
    for (std::string_view typed : patientLines()) {
      session.rawLine.fill(0);
      std::memcpy(session.rawLine.data(), typed.data(), std::min<std::size_t>(typed.size(), kRawLineSize - 1));
      prepareRawLine(session.rawLine);
      benchmark::DoNotOptimize(lineIsBlank(session.rawLine));
      benchmark::DoNotOptimize(buildTurnLines(session));
      benchmark::DoNotOptimize(swearPenalty(session.patientLine, 10, random));
      benchmark::DoNotOptimize(apologyCredit(session.patientLine, random));
      benchmark::DoNotOptimize(isBadEnglish(session.patientLine));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(patientLines().size()));
}
BENCHMARK(BM_ScreenPatientLine);

void BM_FindKey(benchmark::State& state) {
  const KnowledgeBase kb = shippedKnowledgeBase();
  const std::vector<TurnLines> lines = preparedLines();
  SteppingClock clock;
  ClockSeededRandom random(clock, 1);
  TopicMemory topics;
  for (auto _ : state) {
    for (const TurnLines& line : lines) benchmark::DoNotOptimize(findKey(line.patientLine, kb, topics, random));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(lines.size()));
}
BENCHMARK(BM_FindKey);

// The search every non-blank turn makes first, for a care key (or, after a
// care reply, a follow-up key): a walk of the keys until the line's first.
void BM_FindCareKey(benchmark::State& state) {
  const KnowledgeBase kb = shippedKnowledgeBase();
  const std::vector<TurnLines> lines = preparedLines();
  const bool afterCare = state.range(0) != 0;
  for (auto _ : state) {
    for (const TurnLines& line : lines) benchmark::DoNotOptimize(findCareKey(line.patientLine, kb, afterCare));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(lines.size()));
}
BENCHMARK(BM_FindCareKey)->Arg(0)->Arg(1);

// The whole reply of a turn: key search, composition with its echo and
// pronoun swap, and the finishing touches.
void BM_ComposeAndFinishReply(benchmark::State& state) {
  const KnowledgeBase kb = shippedKnowledgeBase();
  const std::vector<TurnLines> lines = preparedLines();
  SteppingClock clock(DateTime{2000, 6, 5, 1, 9, 0, 0, 0});
  ClockSeededRandom random(clock, 1);
  TurnLines turn;
  TopicMemory topics;
  SwapTables tables;
  const ShortText patientName = "DAN";
  ShortText timeWord;
  const DateTime now = clock.now();
  for (auto _ : state) {
    for (const TurnLines& line : lines) {
      turn.fullLine = line.fullLine;
      ComposedReply reply = composeReply(line.patientLine, false, turn, kb, topics, tables, random);
      finishReply(reply.text, {patientName, reply.match.keyword, timeWord}, tables, now, random);
      benchmark::DoNotOptimize(reply.text);
      turn.previousLine = line.patientLine;
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(lines.size()));
}
BENCHMARK(BM_ComposeAndFinishReply);

}  // namespace
}  // namespace zorva
