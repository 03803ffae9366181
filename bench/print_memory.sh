#!/usr/bin/env bash
# Peak resident memory of `tarvolix print` for one page, and how it ends when memory is short.
#
#   bench/print_memory.sh [program (default build/tarvolix)] [runs (default 5)]
#
# Prints the peak resident set size of each run (GNU time's %M) and their largest, against the
# 60 MB a page may take, then runs the print under address-space limits that Qt cannot work in: it
# must end with status 1 and a message there, never with an abort (134). Exits 1 when the page
# took more than 60 MB or a short run aborted.
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/tarvolix}")
runs=${2:-5}
[ -f "$program" ] && [ -x "$program" ] || { echo "print_memory.sh: $program is no program" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "print_memory.sh: GNU time is missing (Debian: time)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The call of the file format's example: strike 110, underlying 100, maturity 15 June 1994.
printf ' 1\r\nABC\r\nABC_____\r\n    15\r\n     2\r\n    15\r\n     6\r\n  1994\r\n     0\r\n     0\r\n     0\r\n      7.0000\r\n    100.0000\r\n      5.0000\r\n    110.0000\r\n      0.0000\r\n      0.0000\r\n      1.0000\r\n         0\r\n' > "$work/ABC_____.OPT"

limit_kb=$((60 * 1024))
largest=0
for run in $(seq "$runs"); do
  peak=$(/usr/bin/time -f %M "$program" print "$work/ABC_____.OPT" --pdf "$work/page.pdf" --today 1994-01-01 2>&1 >/dev/null | tail -1)
  echo "run $run: peak resident $((peak / 1024)) MB ($peak kB), page $(stat -c %s "$work/page.pdf") bytes"
  if [ "$peak" -gt "$largest" ]; then largest=$peak; fi
done
echo "largest: $((largest / 1024)) MB of at most $((limit_kb / 1024)) MB"
status=0
[ "$largest" -le "$limit_kb" ] || { echo "print_memory.sh: the page took more than 60 MB" >&2; status=1; }

for address_space_kb in 800000 200000 110000; do
  set +e
  message=$( (ulimit -v "$address_space_kb"; "$program" print "$work/ABC_____.OPT" --pdf "$work/short.pdf" --today 1994-01-01) 2>&1)
  code=$?
  set -e
  echo "address space $((address_space_kb / 1024)) MB: exit $code ${message:+($message)}"
  [ "$code" -ne 134 ] || { echo "print_memory.sh: the print aborted" >&2; status=1; }
done
exit "$status"
