#!/usr/bin/env bash
# QMX-Zorva against the npm ELIZA `elizabot`, side by side in one run:
#
# - the replay: `qmxzorva-kb replay` (release build) and elizabot answering
#   the same 10,000 patient lines (tests/data/patient_lines.txt over and
#   over) as one conversation each, the whole run and, leaving the start-up
#   out (node's, and the replay's splash), the last 9,000 lines alone, from a
#   run of the first 1,000 and one of all 10,000;
# - the turn: a turn's computing (`BM_WholeTurn` of zorva_bench, built as
#   the released program is) against elizabot's `transform` with its JIT
#   warm, on the lines of the corpus: the mean over the corpus and the
#   median of each line's own time.
#
# Each figure is taken RUNS times (5 unless set); the script prints the
# minimum and the median, and the ratios of both, with the replay's peak
# memory. elizabot is installed into build/peers (never committed).
set -euo pipefail
cd "$(dirname "$0")/.."
LINES=${LINES:-10000}
RUNS=${RUNS:-5}
scratch=build/peers
corpus=tests/data/patient_lines.txt
mkdir -p "$scratch"

if [ ! -f "$scratch/node_modules/elizabot/elizabot.js" ]; then
  command -v npm >/dev/null || { echo "bench/peers.sh needs node and npm (Debian: nodejs, npm)"; exit 1; }
  npm install --prefix "$scratch" --no-audit --no-fund --no-save elizabot@0.0.3 >/dev/null
fi
{
  cmake --preset default && cmake --build --preset default -j "${JOBS:-4}" --target qmxzorva-kb &&
    cmake --preset bench && cmake --build --preset bench -j "${JOBS:-4}" --target zorva_bench
} >"$scratch/build.log" 2>&1 || { tail -n 30 "$scratch/build.log"; exit 1; }

lines="$scratch/lines.txt"
: >"$lines"
while [ "$(wc -l <"$lines" 2>/dev/null || echo 0)" -lt "$LINES" ]; do cat "$corpus" >>"$lines"; done
head -n "$LINES" "$lines" >"$lines.cut" && mv "$lines.cut" "$lines"
first="$scratch/lines_first.txt"
head -n $((LINES / 10)) "$lines" >"$first"

cat >"$scratch/eliza_replay.js" <<'JS'
// Each line of standard input answered by one ElizaBot, as a conversation.
const ElizaBot = require('elizabot');
const lines = require('fs').readFileSync(0, 'utf8').split('\n');
const eliza = new ElizaBot();
const out = [eliza.getInitial()];
for (const line of lines) if (line.length > 0) out.push('> ' + line, eliza.transform(line));
process.stdout.write(out.join('\n') + '\n');
JS

cat >"$scratch/eliza_transform.js" <<'JS'
// elizabot's transform on each line of standard input, its JIT warm: prints
// the mean over the lines and the median of each line's own time (200
// transforms of it), in nanoseconds.
const ElizaBot = require('elizabot');
const lines = require('fs').readFileSync(0, 'utf8').split('\n').filter((line) => line.length > 0);
const eliza = new ElizaBot();
let sink = 0;
const time = (count, work) => {
  const start = process.hrtime.bigint();
  for (let n = 0; n < count; ++n) work();
  return Number(process.hrtime.bigint() - start) / count;
};
const corpus = () => { for (const line of lines) sink += eliza.transform(line).length; };
time(20, corpus);  // warm-up
const mean = time(20, corpus) / lines.length;
const each = lines.map((line) => time(200, () => { sink += eliza.transform(line).length; })).sort((a, b) => a - b);
console.log(Math.round(mean), Math.round(each[Math.floor(each.length / 2)]), sink > 0 ? '' : '-');
JS

# Wall time in nanoseconds of a command reading a file.
wall_ns() {
  local input=$1 start end
  shift
  start=$(date +%s%N)
  "$@" <"$input" >/dev/null
  end=$(date +%s%N)
  echo $((end - start))
}
replay=(./build/release/qmxzorva-kb replay data)
eliza=(env NODE_PATH="$scratch/node_modules" node "$scratch/eliza_replay.js")

# One row per run: replay all, replay first tenth, eliza all, eliza first tenth,
# turn mean and median (ns), transform mean and median (ns).
runs="$scratch/runs.txt"
: >"$runs"
for _ in $(seq "$RUNS"); do
  za=$(wall_ns "$lines" "${replay[@]}")
  zf=$(wall_ns "$first" "${replay[@]}")
  ea=$(wall_ns "$lines" "${eliza[@]}")
  ef=$(wall_ns "$first" "${eliza[@]}")
  turn=$(./build/bench/zorva_bench --benchmark_filter='^BM_WholeTurn$' --benchmark_format=csv 2>/dev/null |
    awk -F, '/^"BM_WholeTurn"/ { print $4 * 1000 / $(NF - 1), $(NF) * 1000 }' | tr -d '"')
  transform=$(NODE_PATH="$scratch/node_modules" node "$scratch/eliza_transform.js" <"$corpus")
  echo "$za $zf $ea $ef $turn $transform" >>"$runs"
done
peak=$( { /usr/bin/time -f %M "${replay[@]}" <"$lines" >/dev/null; } 2>&1 | tail -n 1)

# Min and median of a column, over the runs.
stat_of() { awk -v c="$1" '{ print $c }' "$runs" | sort -g | awk '{ v[NR] = $1 } END { print v[1], v[int((NR + 1) / 2)] }'; }
read -r za_min za_med < <(stat_of 1)
read -r zf_min zf_med < <(stat_of 2)
read -r ea_min ea_med < <(stat_of 3)
read -r ef_min ef_med < <(stat_of 4)
read -r tm_min tm_med < <(stat_of 5)
read -r td_min td_med < <(stat_of 6)
read -r em_min em_med < <(stat_of 7)
read -r ed_min ed_med < <(stat_of 8)
# The last nine tenths alone, run by run, then their min and median.
awk '{ print $1 - $2, $3 - $4 }' "$runs" >"$runs.rest"
read -r zr_min zr_med < <(awk '{ print $1 }' "$runs.rest" | sort -g | awk '{ v[NR] = $1 } END { print v[1], v[int((NR + 1) / 2)] }')
read -r er_min er_med < <(awk '{ print $2 }' "$runs.rest" | sort -g | awk '{ v[NR] = $1 } END { print v[1], v[int((NR + 1) / 2)] }')

awk -v n="$LINES" -v runs="$RUNS" -v kb="$peak" -v corpus="$(grep -c . "$corpus")" \
  -v za="$za_min" -v zam="$za_med" -v ea="$ea_min" -v eam="$ea_med" \
  -v zr="$zr_min" -v zrm="$zr_med" -v er="$er_min" -v erm="$er_med" \
  -v tm="$tm_min" -v tmm="$tm_med" -v td="$td_min" -v tdm="$td_med" \
  -v em="$em_min" -v emm="$em_med" -v ed="$ed_min" -v edm="$ed_med" 'BEGIN {
  m = n - int(n / 10)
  printf "%d runs of each; every figure is the minimum / the median over the runs\n\n", runs
  printf "The replay, %d lines                  whole run, start-up included     the last %d lines alone\n", n, m
  printf "qmxzorva-kb replay (us a line)         %6.2f / %6.2f                  %6.2f / %6.2f\n", za / n / 1000, zam / n / 1000, zr / m / 1000, zrm / m / 1000
  printf "elizabot, a conversation (us a line)   %6.2f / %6.2f                  %6.2f / %6.2f\n", ea / n / 1000, eam / n / 1000, er / m / 1000, erm / m / 1000
  printf "elizabot / replay                      %6.2f / %6.2f                  %6.2f / %6.2f\n", ea / za, eam / zam, er / zr, erm / zrm
  printf "replay peak memory: %.1f MiB\n\n", kb / 1024
  printf "The turn, %d corpus lines              mean over the corpus             median of the lines\n", corpus
  printf "a turn, BM_WholeTurn (us)              %6.3f / %6.3f                  %6.3f / %6.3f\n", tm / 1000, tmm / 1000, td / 1000, tdm / 1000
  printf "elizabot transform, JIT warm (us)      %6.3f / %6.3f                  %6.3f / %6.3f\n", em / 1000, emm / 1000, ed / 1000, edm / 1000
  printf "transform / turn                       %6.2f / %6.2f                  %6.2f / %6.2f\n", em / tm, emm / tmm, ed / td, edm / tdm
}'
