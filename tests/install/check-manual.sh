#!/bin/sh
# The manual page: man formats it without a warning, and it has a section for every command and
# names every option that `tarvolix --help` names. Exit 77 (skipped) without man.
set -u
page=$1
program=$2
command -v man >/dev/null || { echo 'man is missing (Debian: man-db): skipped'; exit 77; }

warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
if [ -n "$warnings" ]; then
  echo "$warnings"
  exit 1
fi
fail=0
shown=$(MANWIDTH=80 man -l "$page" 2>/dev/null)
help=$("$program" --help)
for option in $(echo "$help" | grep -o -- '--[a-z][a-z-]*' | sort -u); do
  echo "$shown" | grep -q -- "$option" || { echo "the manual page does not name $option"; fail=1; }
done
for command in $(echo "$help" | sed -n 's/^ *or: *tarvolix \([a-z][a-z]*\).*/\1/p'); do
  grep -qx "\.SS $command" "$page" || { echo "the manual page has no section of $command"; fail=1; }
done
exit $fail
