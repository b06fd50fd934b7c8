#!/usr/bin/env bash
# Times `qmxzorva-kb replay` against the npm ELIZA `elizabot` on the same
# 10,000 patient lines (tests/data/patient_lines.txt over and over), in one
# run, best of three for each, and prints the time per line of both and
# their ratio, with the replay's peak memory. A second figure leaves the
# start-up out (node's, and the replay's splash): the time of the last
# 9,000 lines, from a run of the first 1,000 and one of all 10,000.
# elizabot is installed into build/peers (never committed); the replay is
# the release build.
set -euo pipefail
cd "$(dirname "$0")/.."
LINES=${LINES:-10000}
scratch=build/peers
mkdir -p "$scratch"

if [ ! -f "$scratch/node_modules/elizabot/elizabot.js" ]; then
  command -v npm >/dev/null || { echo "bench/peers.sh needs node and npm (Debian: nodejs, npm)"; exit 1; }
  npm install --prefix "$scratch" --no-audit --no-fund --no-save elizabot@0.0.3 >/dev/null
fi
cmake --preset default >/dev/null
cmake --build --preset default -j "${JOBS:-8}" --target qmxzorva-kb >"$scratch/build.log" 2>&1 ||
  { tail -n 30 "$scratch/build.log"; exit 1; }

lines="$scratch/lines.txt"
: >"$lines"
while [ "$(wc -l <"$lines" 2>/dev/null || echo 0)" -lt "$LINES" ]; do cat tests/data/patient_lines.txt >>"$lines"; done
head -n "$LINES" "$lines" >"$lines.cut" && mv "$lines.cut" "$lines"

cat >"$scratch/eliza_replay.js" <<'JS'
// Each line of standard input answered by one ElizaBot, as a conversation.
const ElizaBot = require('elizabot');
const lines = require('fs').readFileSync(0, 'utf8').split('\n');
const eliza = new ElizaBot();
const out = [eliza.getInitial()];
for (const line of lines) if (line.length > 0) out.push('> ' + line, eliza.transform(line));
process.stdout.write(out.join('\n') + '\n');
JS

# Best of three wall times, in nanoseconds, of a command reading $lines.
best_ns() {
  local best=0
  for _ in 1 2 3; do
    local start end
    start=$(date +%s%N)
    "$@" <"$lines" >/dev/null
    end=$(date +%s%N)
    if [ "$best" -eq 0 ] || [ $((end - start)) -lt "$best" ]; then best=$((end - start)); fi
  done
  echo "$best"
}

zorva=$(best_ns ./build/release/qmxzorva-kb replay data)
eliza=$(NODE_PATH="$scratch/node_modules" best_ns node "$scratch/eliza_replay.js")
all="$lines"
lines="$scratch/lines_first.txt"
head -n $((LINES / 10)) "$all" >"$lines"
zorva_first=$(best_ns ./build/release/qmxzorva-kb replay data)
eliza_first=$(NODE_PATH="$scratch/node_modules" best_ns node "$scratch/eliza_replay.js")
lines="$all"
peak=$( { /usr/bin/time -f %M ./build/release/qmxzorva-kb replay data <"$lines" >/dev/null; } 2>&1 | tail -n 1)

awk -v z="$zorva" -v e="$eliza" -v z1="$zorva_first" -v e1="$eliza_first" -v n="$LINES" -v kb="$peak" 'BEGIN {
  m = n - int(n / 10)
  printf "lines: %d (best of 3 runs of each)\n", n
  printf "                    whole run, start-up included    the last %d lines alone\n", m
  printf "qmxzorva-kb replay: %6.1f us a line (%4.0f ms)        %6.1f us a line\n", z / n / 1000, z / 1e6, (z - z1) / m / 1000
  printf "elizabot:           %6.1f us a line (%4.0f ms)        %6.1f us a line\n", e / n / 1000, e / 1e6, (e - e1) / m / 1000
  printf "elizabot / replay:  %6.1f                          %6.1f\n", e / z, (e - e1) / (z - z1)
  printf "replay peak memory: %.1f MiB\n", kb / 1024
}'
