#!/usr/bin/env bash
# Whole-process times of two command-line uses of a watch list:
#   combine  shares, three options, a future and a bond in Actual with the what-if GO and the
#            profit table (target < 10 ms);
#   check    1000 security files in one run (target < 100 ms);
#   value    one option file, and 1000 of them in one run: the difference is what each further
#            file costs the whole process (target <= 8 us).
#
#   bench/command_line.sh [build directory (default build)] [runs (default 21)]
#
# The securities are written with the program's own `new`. Each run is timed from just before the
# exec to the end of the process; the median and the fastest of the runs are printed, and beside
# them those of `tarvolix --version`, the program's start without any work.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}
runs=${2:-21}
program=$(realpath "$build_dir/tarvolix")
[ -x "$program" ] || { echo "command_line.sh: build $build_dir first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
day=(--today 2024-01-01)
"$program" new option CALL --strike 1000 --maturity 2024-12-20 "${day[@]}" > /dev/null
"$program" new option PUT --option-type european-put --strike 900 --warrant-price 20 --maturity 2024-12-20 \
  "${day[@]}" > /dev/null
"$program" new option CALL2 --strike 1100 --warrant-price 10 --maturity 2024-06-20 "${day[@]}" > /dev/null
"$program" new future FDAX --maturity 2024-12-20 "${day[@]}" > /dev/null
"$program" new bond BUND --maturity 2029-01-01 "${day[@]}" > /dev/null
mkdir files options
for i in $(seq 1000); do
  case $((i % 3)) in
    0) cp CALL____.OPT "files/W$i.OPT" ;;
    1) cp FDAX____.FUT "files/F$i.FUT" ;;
    2) cp BUND____.BON "files/B$i.BON" ;;
  esac
  cp CALL____.OPT "options/W$i.OPT"
done

combine=("$program" combine --shares 100 --option CALL____.OPT:-10 --option PUT_____.OPT:10
  --option CALL2___.OPT:5 --future FDAX____.FUT:1 --bond BUND____.BON:10 --account 1000 --mode actual
  --volatility 5 --rate -1 --shorten-weeks 4 --table "${day[@]}")
check=("$program" check files/* "${day[@]}")
value_one=("$program" value options/W1.OPT "${day[@]}")
value_all=("$program" value options/* "${day[@]}")
"${combine[@]}" > /dev/null
"${check[@]}" > /dev/null

# Prints the milliseconds of each of `runs` runs of the command, one a line.
times() {
  for _ in $(seq "$runs"); do
    local start end
    start=$(date +%s%N)
    "$@" > /dev/null
    end=$(date +%s%N)
    echo $(((end - start) / 1000))
  done | awk '{ printf "%.3f\n", $1 / 1000 }' | sort -n
}
summary() {
  awk -v name="$1" '{ t[NR] = $1 } END { printf "%-8s median %7.2f ms   fastest %7.2f ms   (%d runs)\n", name, t[int((NR + 1) / 2)], t[1], NR }'
}
times "$program" --version | summary version
times "${combine[@]}" | summary combine
times "${check[@]}" | summary check
one=$(times "${value_one[@]}" | tee >(summary value-1 >&2) | awk '{ t[NR] = $1 } END { print t[int((NR + 1) / 2)] }')
all=$(times "${value_all[@]}" | tee >(summary value-1000 >&2) | awk '{ t[NR] = $1 } END { print t[int((NR + 1) / 2)] }')
sleep 0.1
awk -v one="$one" -v all="$all" 'BEGIN { printf "each further file of value: %.1f us (medians)\n", (all - one) * 1000 / 999 }'
