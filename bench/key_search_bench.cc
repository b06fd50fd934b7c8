// The key search on the shipped base and on a generated base of the most
// groups a data file may hold, through the index and, for comparison, the
// plain walk in file order it replaced.
#include <benchmark/benchmark.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "bench_support.h"
#include "knowledge/data_file_parser.h"
#include "knowledge/knowledge_base.h"
#include "support/key_walk.h"

namespace zorva {
namespace {

// Words of the shipped keys, so that generated keys and lines look alike.
std::vector<std::string> keyWords(const KnowledgeBase& kb) {
  std::vector<std::string> words;
  for (const KeyNode& key : kb.keyList) {
    std::istringstream in(key.text.str());
    for (std::string word; in >> word;) words.push_back(word);
  }
  return words;
}

// kMaxGroups groups of one to three keys of one to four words, one reply each.
const KnowledgeBase& generatedBase() {
  static const KnowledgeBase kb = [] {
    const std::vector<std::string> words = keyWords(shippedKnowledgeBase());
    std::mt19937 draw(11);
    std::string file;
    for (int group = 1; group < kMaxGroups; ++group) {
      for (int k = 1 + static_cast<int>(draw() % 3); k > 0; --k) {
        file += "K";
        for (int w = 1 + static_cast<int>(draw() % 4); w > 0; --w) file += " " + words[draw() % words.size()];
        file += "\r\n";
      }
      file += "R GO ON.\r\n";
    }
    file += "K Klast\r\nR I SEE.\r\n";
    KnowledgeBase parsed;
    QuietListener listener;
    (void)parseDataFile(file, parsed, listener);
    return parsed;
  }();
  return kb;
}

// Screened-looking lines of exactly length characters, of key words.
std::vector<std::string> linesOf(const KnowledgeBase& kb, std::size_t length, int count) {
  const std::vector<std::string> words = keyWords(kb);
  std::mt19937 draw(5);
  std::vector<std::string> lines;
  for (int n = 0; n < count; ++n) {
    std::string line = " ";
    while (line.size() < length) line += words[draw() % words.size()] + " ";
    line.resize(length - 1);
    lines.push_back(line + " ");
  }
  return lines;
}

template <typename Search>
void searchLines(benchmark::State& state, const KnowledgeBase& kb, Search search) {
  const std::vector<std::string> lines = linesOf(kb, static_cast<std::size_t>(state.range(0)), 64);
  for (auto _ : state)
    for (const std::string& line : lines) benchmark::DoNotOptimize(search(kb, line));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(lines.size()));
  state.counters["keys"] = static_cast<double>(kb.keyList.size());
  state.counters["line_s"] =
      benchmark::Counter(static_cast<double>(lines.size()),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

int byIndex(const KnowledgeBase& kb, const std::string& line) { return kb.keyIndex.firstKeyIn(line); }
int byWalk(const KnowledgeBase& kb, const std::string& line) { return firstKeyInByWalk(kb.keyList, line); }

void BM_KeyIndexShipped(benchmark::State& state) {
  static const KnowledgeBase kb = shippedKnowledgeBase();
  searchLines(state, kb, byIndex);
}
BENCHMARK(BM_KeyIndexShipped)->Arg(40)->Arg(230);

void BM_KeyIndexGenerated(benchmark::State& state) { searchLines(state, generatedBase(), byIndex); }
BENCHMARK(BM_KeyIndexGenerated)->Arg(40)->Arg(230);

void BM_KeyWalkShipped(benchmark::State& state) {
  static const KnowledgeBase kb = shippedKnowledgeBase();
  searchLines(state, kb, byWalk);
}
BENCHMARK(BM_KeyWalkShipped)->Arg(40)->Arg(230);

void BM_KeyWalkGenerated(benchmark::State& state) { searchLines(state, generatedBase(), byWalk); }
BENCHMARK(BM_KeyWalkGenerated)->Arg(230);

}  // namespace
}  // namespace zorva
