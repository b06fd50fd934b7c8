#!/usr/bin/env bash
# The kill loop: the real program in a terminal (tmux), a scripted conversation, and an end at a
# random moment of it (SIGKILL, SIGTERM, SIGHUP, or the terminal closed under it). After each end:
# every log in the history is whole (nothing but CR LF line ends, the last line ended), the newest
# holds the patient's lines in the order typed and every line that Zorva had answered, and the
# index is whole and never names a log that exists. A program that does not end within 15 s of a
# signal or a closed terminal is a fault too.
#
#   tests/kill_loop.sh [-n RUNS] [-j JOBS] [-p PROGRAM] [-d DATA_FOLDER] [-s SEED]
#
# Runs go side by side, JOBS at a time (they mostly wait); each job keeps one history folder for
# all its runs, so the index is advanced over and over. Prints one line per fault and a summary;
# exits 1 when anything was found (77 when tmux is missing).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
runs=20 jobs=4 program="$root/build/release/qmxzorva" data="$root/data" seed=$RANDOM
while getopts "n:j:p:d:s:" option; do
  case $option in
    n) runs=$OPTARG ;; j) jobs=$OPTARG ;; p) program=$OPTARG ;; d) data=$OPTARG ;; s) seed=$OPTARG ;;
    *) sed -n '9p' "$0"; exit 2 ;;
  esac
done
[ -x "$program" ] || { echo "kill_loop: no program at $program (build it first)"; exit 2; }
command -v tmux >/dev/null || { echo "kill_loop: needs tmux, not run"; exit 77; }
program=$(cd "$(dirname "$program")" && pwd)/$(basename "$program")
data=$(cd "$data" && pwd)

work=$(mktemp -d "${TMPDIR:-/tmp}/kill-loop.XXXXXX")
cleanUp() {
  local socket
  for socket in "$work"/*/tmux.sock; do
    if [ -S "$socket" ]; then tmux -S "$socket" kill-server 2>/dev/null || true; fi
  done
  rm -rf "$work"
}
trap cleanUp EXIT

lines=("i feel sad about my mother and my work"
       "my father never listens to me when i talk"
       "i think my sister is jealous of my new job"
       "sometimes i dream that i am falling from a tower"
       "i am afraid of the dark since i was a child"
       "my friends say that i worry too much about money"
       "i cannot sleep well at night because of the noise"
       "perhaps i should take a long holiday by the sea")
ways=(KILL TERM HUP close)

# One run in the job's folder: start, talk, end the program the given way after the given
# tenths of a second, then look at what it left. Faults go to stdout, one line each.
one_run() {
  local job=$1 run=$2 way=$3 after=$4
  local folder="$work/job$job" sock="$work/job$job/tmux.sock" tag="run $run ($way after ${after}0 ms)"
  mkdir -p "$folder/cwd"
  printf 'set -g status off\nset -g history-limit 100\n' >"$folder/tmux.conf"
  printf 'echo $$ >%q\nexec %q %q\n' "$folder/pid" "$program" "$data" >"$folder/start.sh"
  rm -f "$folder/pid" "$folder/answered"
  tmux -S "$sock" -f "$folder/tmux.conf" new-session -d -s zorva -x 80 -y 25 \
    "cd $(printf %q "$folder/cwd") && TERM=xterm-256color exec /bin/sh $(printf %q "$folder/start.sh")"
  local pid="" i
  for i in $(seq 50); do [ -s "$folder/pid" ] && pid=$(cat "$folder/pid") && break; sleep 0.1; done
  [ -n "$pid" ] || { echo "$tag: the program did not start"; tmux -S "$sock" kill-server 2>/dev/null; return; }

  talk "$sock" "$folder/answered" &
  local talker=$!
  local tenths=0
  while [ $tenths -lt "$after" ] && kill -0 "$pid" 2>/dev/null; do sleep 0.1; tenths=$((tenths + 1)); done
  case $way in
    close) tmux -S "$sock" kill-server 2>/dev/null || true ;;
    *) kill -s "$way" "$pid" 2>/dev/null || true ;;
  esac
  local waited=0
  while kill -0 "$pid" 2>/dev/null; do
    if [ $waited -ge 150 ]; then
      echo "$tag: the program was still running 15 s after the end"
      kill -KILL "$pid" 2>/dev/null || true
      break
    fi
    sleep 0.1; waited=$((waited + 1))
  done
  kill "$talker" 2>/dev/null || true
  wait "$talker" 2>/dev/null || true
  tmux -S "$sock" kill-server 2>/dev/null || true
  check_history "$folder/cwd/HISTORY" "$folder/answered" "$tag" "$way"
}

# The conversation: past the splash, the name, then line after line, each typed once the prompt
# is back; a line is noted as answered once the prompt is back after it.
talk() {
  local sock=$1 answered=$2 screen n=0 named=0
  : >"$answered"
  # A terminal closed under the talk ends it, without a word from tmux.
  keys() { tmux -S "$sock" send-keys -t zorva "$@" 2>/dev/null; }
  while :; do
    screen=$(tmux -S "$sock" capture-pane -p -t zorva 2>/dev/null) || return 0
    if [[ $screen == *"Press any key to start current version"* ]]; then
      keys Space || return 0
    elif [[ $screen == *"Ready to begin session."* ]]; then
      keys Enter || return 0
    elif [ $named -eq 0 ] && [[ $(head -n 1 <<<"$screen") == *: ]] &&
         [ -z "$(tail -n +2 <<<"$screen" | tr -d ' \n')" ]; then
      { keys -l dan && keys Enter; } || return 0
      named=1
    elif [ $named -eq 1 ] && sed 's/ *$//' <<<"$screen" | grep -qx ' >'; then
      [ $n -gt 0 ] && echo "${lines[n - 1]}" >>"$answered"
      [ $n -ge ${#lines[@]} ] && return 0
      { keys -l "${lines[n]}" && keys Enter; } || return 0
      n=$((n + 1))
      # the prompt is gone once the line is taken
      local gone=0
      while [ $gone -lt 100 ] && tmux -S "$sock" capture-pane -p -t zorva 2>/dev/null | sed 's/ *$//' | grep -qx ' >'; do
        sleep 0.05; gone=$((gone + 1))
      done
    fi
    sleep 0.2
  done
}

check_history() {
  local history=$1 answered=$2 tag=$3 way=$4 log first newest=""
  [ -d "$history" ] || return 0  # ended before the history was made
  for log in "$history"/LOG*.LOG; do
    [ -e "$log" ] || continue
    # Nothing but lines ended by CR LF: no bare CR or LF, no last line cut short.
    perl -0777 -ne 'exit(!/\A(?:[^\r\n]*\r\n)*\z/)' "$log" || echo "$tag: $(basename "$log") is not whole lines"
    newest=$log
  done
  local index="$history/ZORVHST.DAT"
  first=$(head -n 1 "$index" | tr -d '\r')
  if ! perl -0777 -ne 'exit(!/\A(?:none|LOG\d{5})\r\n# Do not delete this file, QMX-Zorva will not function properly\.\r\n\z/)' \
       "$index"; then
    echo "$tag: the index is not whole: $(od -c "$index" | head -n 3 | tr '\n' ' ')"
  elif [ -e "$history/$first.LOG" ]; then
    echo "$tag: the index names $first, which exists"
  fi
  # Only SIGKILL can come between the creation of a temporary index and its rename.
  if [ "$way" != KILL ] && ls "$history" | grep -q '\.TMP$'; then echo "$tag: a temporary index is left: $(ls "$history" | grep '\.TMP$')"; fi
  [ -n "$newest" ] || return 0
  # The patient's lines of the newest log: the first ones typed, in order, every answered one among them.
  local logged
  logged=$(LC_ALL=C sed -n 's/\r$//; s/^Dan  : //p' "$newest")
  local k=0 line
  while IFS= read -r line; do
    [ -n "$line" ] || continue
    [ "$line" = "${lines[k]:-}" ] || { echo "$tag: $(basename "$newest") line $((k + 1)) reads '$line'"; return; }
    k=$((k + 1))
  done <<<"$logged"
  local wanted
  wanted=$(wc -l <"$answered")
  [ "$k" -ge "$wanted" ] || echo "$tag: $(basename "$newest") lost answered lines: $k logged, $wanted answered"
  echo "$k" >>"$work/typed"
}

RANDOM=$seed
plan="$work/plan"
: >"$plan"
for run in $(seq "$runs"); do
  # Moments from the splash to the sixth line or so; the first second is over quickly.
  echo "$(( (run - 1) % jobs )) $run ${ways[RANDOM % 4]} $(( RANDOM % 300 ))" >>"$plan"
done

faults="$work/faults"
: >"$faults"
for job in $(seq 0 $((jobs - 1))); do
  (
    while read -r j run way after; do
      [ "$j" = "$job" ] || continue
      one_run "$job" "$run" "$way" "$after" >>"$faults"
      echo done >>"$work/count"
    done <"$plan"
  ) &
done
wait

count=$(wc -l <"$work/count" 2>/dev/null || echo 0)
logs=$(ls "$work"/job*/cwd/HISTORY/LOG*.LOG 2>/dev/null | wc -l)
typed=$(awk '{ n += $1 } END { print n + 0 }' "$work/typed" 2>/dev/null || echo 0)
cat "$faults"
echo "kill loop (seed $seed): $count runs, $logs logs holding $typed patient lines, $(wc -l <"$faults") faults"
[ ! -s "$faults" ]
