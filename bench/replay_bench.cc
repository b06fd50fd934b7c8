#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "author/replay.h"
#include "bench_support.h"
#include "platform/posix_files.h"

namespace zorva {
namespace {

// The bench's patient lines, rounds times over, so that repeats, echoes and
// topics all come up.
std::string conversation(int rounds) {
  std::string text;
  for (int round = 0; round < rounds; ++round)
    for (std::string_view line : patientLines()) text += std::string(line) + "\n";
  return text;
}

// A whole replayed conversation, start-up to the exit word, on virtual time:
// the data file read and parsed, the splash, every turn drawn on the screen
// model and written to a log in a fresh temporary folder. The argument is the
// number of rounds of lines: 0 measures start-up and ending alone (the
// splash's deliberate busy wait is most of it), 3 a conversation of 48 lines.
void BM_ReplayConversation(benchmark::State& state) {
  const int rounds = static_cast<int>(state.range(0));
  const std::string lines = conversation(rounds);
  const int turns = rounds * static_cast<int>(patientLines().size());
  ReplayOptions options;
  options.dataDirectory = shippedDataFolder();
  std::size_t transcript = 0;
  PosixFiles files;
  for (auto _ : state) {
    std::istringstream in(lines);
    std::ostringstream out, errors;
    if (replay(options, files, in, out, errors) != 0) {
      state.SkipWithError(("the replay failed: " + errors.str()).c_str());
      break;
    }
    transcript = out.str().size();
  }
  if (turns > 0)
    state.counters["turns_per_second"] =
        benchmark::Counter(static_cast<double>(turns), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["transcript_bytes"] = static_cast<double>(transcript);
}
BENCHMARK(BM_ReplayConversation)->Arg(0)->Arg(3)->Arg(30)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorva
