#!/usr/bin/env bash
# Draws the user's guide's pictures (docs/guide/*.png) with the program itself, on 1 January 2027,
# with no display: a real run on the scripted platform clicks through the screens as the guide
# describes them (tests/guide/GuidePictures.cpp).
#
#   scripts/screenshots.sh           draws the pictures anew into docs/guide/
#   scripts/screenshots.sh --check   draws them and compares them with docs/guide/
#
# The drawing program is built in build/ (TARVOLIX_BUILD_DIR), or taken from TARVOLIX_GUIDE_PICTURES.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=--out
case "${1:-}" in
  "") ;;
  --check) mode=--check ;;
  *) echo "usage: scripts/screenshots.sh [--check]" >&2; exit 2 ;;
esac

pictures=${TARVOLIX_GUIDE_PICTURES:-}
if [ -z "$pictures" ]; then
  build_dir=${TARVOLIX_BUILD_DIR:-build}
  cmake --build "$build_dir" --target tarvolix_guide_pictures >/dev/null
  pictures=$build_dir/tests/guide/tarvolix_guide_pictures
fi
export QT_QPA_PLATFORM=offscreen
guide=docs/guide
# Renewed pictures replace all the old ones, so that none stays that no run draws.
if [ "$mode" = --out ]; then
  mkdir -p "$guide"
  rm -f "$guide"/*.png
fi

# Each run starts the program afresh; the comments name the clicks in the words of the guide.
shots=()
failed=0
draw() {
  local step
  for step in "$@"; do
    case "$step" in
      shot:* | boxshot:*) step=${step#*:}; shots+=("${step%%,*}") ;;
    esac
  done
  "$pictures" --today 2027-01-01 "$mode" "$guide" "$@" || failed=1
}

# The main menu, in English and, after a click on "Deutsche Sprache", in German; then
# "Optionsschein Analyse", one click on the maturity's year and GO.
draw shot:main-menu click:525,343 shot:main-menu-de \
  click:100,267 click:280,293 click:270,382 shot:warrant-de

# "Warrant analysis", one click on the maturity's year (1 January 2028) and GO; the table page
# (a click on the title rows) and its RETURN; PRINT and its question, answered "Cancel"; today's
# date box and OK; the "Name:" box with A, B, C clicked in and OK. Then "Combis", STEP 100, a
# click on the shares' count (100 shares) and a right click on the call's (100 calls sold), GO:
# the combination in Final with its table and, after "Graph", its graph; then "Actual", "Table",
# GO, and "Graph" again.
draw click:100,267 click:280,293 click:270,382 shot:warrant \
  click:300,10 shot:warrant-table click:200,362 \
  boxshot:print-dialog,1 click:160,382 \
  click:120,100 shot:date-screen click:300,372 \
  click:270,172 click:57,210 click:78,210 click:99,210 shot:name-dialog click:550,372 \
  click:370,283 click:370,126 click:290,20 right:290,66 click:270,382 shot:combination-final \
  click:565,227 shot:combination-final-graph \
  click:370,343 click:470,235 click:270,382 shot:combination-actual \
  click:565,227 shot:combination-actual-graph

# "Bond analysis", five clicks on the maturity's year (1 January 2032), GO, the table page.
draw click:100,297 clicks:280,293,5 click:270,382 shot:bond click:300,10 shot:bond-table

# "Future analysis", one click on the maturity's year, GO, the table page.
draw click:100,327 click:280,293 click:270,382 shot:future click:300,10 shot:future-table

# A picture of the guide that no run draws any more is stale.
if [ "$mode" = --check ]; then
  for file in "$guide"/*.png; do
    name=$(basename "$file" .png)
    if ! printf '%s\n' "${shots[@]}" | grep -qx -- "$name"; then
      echo "screenshots.sh: $file is drawn by no run" >&2
      failed=1
    fi
  done
fi
exit $failed
