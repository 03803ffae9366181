#!/usr/bin/env bash
# The bash completion, run as bash-completion runs it: the commands and the security files first,
# each command's own options, the values of the options that take one; and every option it offers
# is one the program takes. Exit 77 (skipped) without bash-completion.
set -u
completion=$1
program=$2
framework=/usr/share/bash-completion/bash_completion
[ -r "$framework" ] || { echo 'bash-completion is missing (Debian: bash-completion): skipped'; exit 77; }
# shellcheck disable=SC1090
source "$framework"
source "$completion"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1
touch ABC_____.OPT FDAX____.FUT BUND____.BON notes.txt old.pdf
mkdir saved

fail=0
# The completions of the line (the cursor at its end) as one sorted line.
complete_line() {
  COMP_LINE=$1
  COMP_POINT=${#COMP_LINE}
  read -r -a COMP_WORDS <<<"$COMP_LINE"
  [[ $COMP_LINE == *" " ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _tarvolix tarvolix "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ $//'
}
expect() {
  local got
  got=$(complete_line "$1")
  if [ "$got" != "$2" ]; then
    echo "'$1' completes to '$got', not '$2'"
    fail=1
  fi
}

expect "tarvolix " "ABC_____.OPT BUND____.BON FDAX____.FUT check combine new print saved set value"
expect "tarvolix v" "value"
expect "tarvolix new " "bond future option"
expect "tarvolix combine --mode " "actual final"
expect "tarvolix value --csv-style " "de en"
expect "tarvolix --" "--help --version"
expect "tarvolix value " "ABC_____.OPT BUND____.BON FDAX____.FUT saved"
expect "tarvolix value ABC_____.OPT --f" "--format"
expect "tarvolix value --format " "csv json jsonl text"
expect "tarvolix value --language " "de en"
expect "tarvolix print --pdf " "old.pdf saved"
expect "tarvolix print ABC_____.OPT --t" "--today"
expect "tarvolix print --" "--expected-rate --help --implied-rate --language --out-dir --pdf --rate --shorten-months --shorten-weeks --today --volatility"
expect "tarvolix show --" ""

# Each option offered is the command's: with a file that is not there the program says so (1)
# instead of refusing the arguments (2).
for command in value print check; do
  for option in $(complete_line "tarvolix $command --"); do
    [ "$option" = --help ] && continue
    arguments=("$command" GONE.OPT "$option")
    case $option in
      --format) arguments+=(csv) ;;
      --language) arguments+=(de) ;;
      --today) arguments+=(2024-01-01) ;;
      --pdf) arguments+=(out.pdf) ;;
      --out-dir) arguments+=(saved) ;;
      --csv-style) arguments+=(de) ;;
      --volatility | --rate | --expected-rate) arguments+=(20) ;;
      --shorten-weeks | --shorten-months) arguments+=(1) ;;
    esac
    [ "$command" = print ] && [ "$option" != --pdf ] && [ "$option" != --out-dir ] && arguments+=(--pdf out.pdf)
    "$program" "${arguments[@]}" >/dev/null 2>"$scratch/err"
    status=$?
    if [ "$status" -ne 1 ]; then
      echo "tarvolix ${arguments[*]} ended with $status: $(cat "$scratch/err")"
      fail=1
    fi
  done
done
exit $fail
