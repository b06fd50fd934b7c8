#include <benchmark/benchmark.h>

#include "common/short_text.h"

namespace {

// The pronoun swap and grammar repair do many find/erase/insert rounds per line.
void BM_FindReplace(benchmark::State& state) {
  for (auto _ : state) {
    zorva::ShortText t(" I AM SAD BECAUSE MY MOTHER SAYS I AM NOT KIND TO MY SELF ");
    int at;
    while ((at = t.find(" I AM ")) > 0) {
      t.erase(at, 6);
      t.insert(" you are ", at);
    }
    benchmark::DoNotOptimize(t);
  }
}
BENCHMARK(BM_FindReplace);

}  // namespace
