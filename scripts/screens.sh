#!/usr/bin/env bash
# Draws the screens of the user's guide in both languages at scales 1 and 2, with no display, to
# compare the program's pictures before and after a change of its drawing:
#
#   scripts/screens.sh --out DIR     draws them into DIR/en-1, DIR/de-1, DIR/en-2, DIR/de-2
#   scripts/screens.sh --check DIR   draws them again and names every picture that differs
#
# The drawing program is tarvolix_guide_pictures in build/ (TARVOLIX_BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."

case "${1:-}" in
  --out | --check) mode=$1 ;;
  *) echo "usage: scripts/screens.sh (--out | --check) DIR" >&2; exit 2 ;;
esac
folder=${2:?usage: scripts/screens.sh (--out | --check) DIR}

build_dir=${TARVOLIX_BUILD_DIR:-build}
cmake --build "$build_dir" --target tarvolix_guide_pictures >/dev/null
pictures=$build_dir/tests/guide/tarvolix_guide_pictures
export QT_QPA_PLATFORM=offscreen

# The runs of the guide (scripts/screenshots.sh), each from the main menu.
runs=(
  "shot:main-menu"
  "click:100,267 click:280,293 click:270,382 shot:warrant click:300,10 shot:warrant-table click:200,362
   boxshot:print-dialog,1 click:160,382 click:120,100 shot:date-screen click:300,372
   click:270,172 click:57,210 click:78,210 click:99,210 shot:name-dialog click:550,372
   click:370,283 click:370,126 click:290,20 right:290,66 click:270,382 shot:combination-final
   click:565,227 shot:combination-final-graph click:370,343 click:470,235 click:270,382
   shot:combination-actual click:565,227 shot:combination-actual-graph"
  "click:100,297 clicks:280,293,5 click:270,382 shot:bond click:300,10 shot:bond-table"
  "click:100,327 click:280,293 click:270,382 shot:future click:300,10 shot:future-table"
)

failed=0
count=0
for scale in 1 2; do
  for language in en de; do
    out=$folder/$language-$scale
    [ "$mode" = --out ] && mkdir -p "$out"
    # "Deutsche Sprache" on the main menu first.
    first=""
    [ "$language" = de ] && first="click:525,343"
    for run in "${runs[@]}"; do
      # shellcheck disable=SC2086
      "$pictures" --today 2027-01-01 --scale "$scale" "$mode" "$out" $first $run || failed=1
      count=$((count + $(grep -o 'shot:' <<<"$run" | wc -l)))
    done
  done
done
echo "screens.sh: $count pictures drawn (${mode#--})"
exit $failed
