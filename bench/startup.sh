#!/usr/bin/env bash
# Start-up time and resident memory of Tarvolix 1 against the smallest Qt 6 window, under Xvfb.
#
#   bench/startup.sh [build directory (default build-bench)] [runs (default 21)]
#
# Each run starts the program with TARVOLIX_STARTUP_PROBE set: at its first wait, with the main menu
# drawn, it puts the window on the screen, prints the wall-clock time, its VmRSS and its CPU time and
# ends. The time counts from just before the exec. tarvolix_minimal_window, an image with one line of
# text in a Qt window, reports the same way once it is shown. The two alternate run by run, so the
# machine's load falls on both alike; the medians and their ratios are printed, the process's CPU
# time beside the wall-clock time: the CPU time is disturbed less by the load of other programs.
# Needs Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build-bench}
runs=${2:-21}
program=$(realpath "$build_dir/tarvolix")
minimal=$(realpath "$build_dir/bench/tarvolix_minimal_window")
command -v Xvfb > /dev/null || { echo "startup.sh: Xvfb is missing (Debian: xvfb)" >&2; exit 1; }
[ -x "$program" ] && [ -x "$minimal" ] || { echo "startup.sh: build $build_dir with the benchmarks first" >&2; exit 1; }

# A display of its own, on a number Xvfb picks free, large enough for the program's 640 x 480 minimum.
# With -noreset the server keeps its state when a client ends, as a desktop's server does, so no
# run pays for the server starting afresh after the one before.
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3> "$work/display" > /dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2> /dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "startup.sh: Xvfb did not start" >&2; exit 1; }
display=:$(head -n 1 "$work/display")

# One measurement: prints "wall milliseconds, kB, CPU milliseconds".
measure() {
  local start report
  start=$(date +%s%N)
  report=$(cd "$work" && DISPLAY=$display QT_QPA_PLATFORM=xcb TARVOLIX_STARTUP_PROBE=1 "$1" 2>&1 > /dev/null |
    grep '^tarvolix-startup ') || { echo "startup.sh: $1 gave no start-up report" >&2; exit 1; }
  read -r _ end rss cpu <<< "$report"
  echo "$(((end - start) / 1000)) $rss $((cpu / 1000))" | awk '{ printf "%.3f %d %.3f\n", $1 / 1000, $2, $3 / 1000 }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# A first run of each warms the caches of the libraries and fonts and is not counted.
measure "$program" > /dev/null
measure "$minimal" > /dev/null
for i in $(seq "$runs"); do
  measure "$program" >> "$work/program"
  measure "$minimal" >> "$work/minimal"
done

program_ms=$(cut -d' ' -f1 "$work/program" | median)
program_kb=$(cut -d' ' -f2 "$work/program" | median)
program_cpu=$(cut -d' ' -f3 "$work/program" | median)
minimal_ms=$(cut -d' ' -f1 "$work/minimal" | median)
minimal_kb=$(cut -d' ' -f2 "$work/minimal" | median)
minimal_cpu=$(cut -d' ' -f3 "$work/minimal" | median)
awk -v runs="$runs" -v pm="$program_ms" -v pk="$program_kb" -v pc="$program_cpu" \
  -v mm="$minimal_ms" -v mk="$minimal_kb" -v mc="$minimal_cpu" 'BEGIN {
  printf "Medians of %d runs under Xvfb   start-up to the drawn window   resident memory   CPU time to it\n", runs
  printf "  tarvolix (main menu)           %9.1f ms                  %8d kB   %9.1f ms\n", pm, pk, pc
  printf "  tarvolix_minimal_window        %9.1f ms                  %8d kB   %9.1f ms\n", mm, mk, mc
  printf "  ratio                          %9.3f x  (target <= 0.9)  %8.3f x   %9.3f x  (target <= 1.0)\n", pm / mm, pk / mk, pc / mc
  printf "  (target for the resident memory: <= 1.15 x)\n"
}'
