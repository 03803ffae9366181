#!/bin/sh
# The file types: update-mime-database builds a database from the definition in a scratch folder
# without a warning, every kind is known by its extension and its icon, the desktop entry claims
# exactly these types, and where GLib's gio is there a file is told by its extension and, under
# another name, by the kind code of its first line. Exit 77 (skipped) without shared-mime-info.
set -eu
source_dir=$1
command -v update-mime-database >/dev/null ||
  { echo 'update-mime-database is missing (Debian: shared-mime-info): skipped'; exit 77; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/mime/packages"
cp "$source_dir/data/tarvolix-mime.xml" "$scratch/mime/packages/tarvolix.xml"
XDG_DATA_HOME=$scratch XDG_DATA_DIRS=$scratch update-mime-database "$scratch/mime" 2>"$scratch/err"
if [ -s "$scratch/err" ]; then
  cat "$scratch/err"
  exit 1
fi

fail=0
types=$(grep -o 'mime-type type="[^"]*"' "$source_dir/data/tarvolix-mime.xml" | cut -d'"' -f2)
for kind in option:opt future:fut bond:bon; do
  type=application/x-tarvolix-${kind%%:*}
  grep -qx "50:$type:\*.${kind#*:}" "$scratch/mime/globs2" || { echo "no glob *.${kind#*:} for $type"; fail=1; }
  grep -qx "$type:tarvolix" "$scratch/mime/icons" || { echo "$type has not the program's icon"; fail=1; }
done
claimed=$(sed -n 's/^MimeType=//p' "$source_dir/data/tarvolix.desktop" | tr ';' '\n' | sed '/^$/d' | sort)
if [ "$claimed" != "$(echo "$types" | sort)" ]; then
  echo "the desktop entry claims '$claimed', the definition holds '$types'"
  fail=1
fi

if command -v gio >/dev/null; then
  type_of() {
    XDG_DATA_HOME=$scratch XDG_DATA_DIRS=$scratch gio info -a standard::content-type "$1" |
      sed -n 's/^ *standard::content-type: //p'
  }
  mkdir "$scratch/files"
  for kind in 1:option:ABC_____.OPT 2:future:FDAX____.FUT 3:bond:BUND____.BON; do
    code=${kind%%:*}; rest=${kind#*:}; name=${rest#*:}; type=application/x-tarvolix-${rest%%:*}
    printf ' %s\r\nABC\r\nABC_____\r\n' "$code" >"$scratch/files/$name"
    cp "$scratch/files/$name" "$scratch/files/saved-$code.txt"
    for file in "$name" "saved-$code.txt"; do
      found=$(type_of "$scratch/files/$file")
      [ "$found" = "$type" ] || { echo "$file is $found, not $type"; fail=1; }
    done
  done
  # A text without a kind code under another name stays text.
  printf 'notes\r\n' >"$scratch/files/notes.txt"
  found=$(type_of "$scratch/files/notes.txt")
  [ "$found" = text/plain ] || { echo "notes.txt is $found, not text/plain"; fail=1; }
else
  echo 'gio is missing (Debian: libglib2.0-bin): the detection of files was not checked'
fi
exit $fail
