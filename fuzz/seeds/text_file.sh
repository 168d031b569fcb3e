#!/usr/bin/env bash
# Seeds for the text-file reader: the viewer's test files and a few line ends, each behind
# mode bytes (Ctrl-Z ends or not, limits 0, 5 and 31, bytes or characters, pieces).
set -euo pipefail
out=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root"/peruso/tests/scripts/files/* "$work/" 2>/dev/null || true
printf 'one\r\ntwo\nthree\rfour' > "$work/ends"
printf 'text\x1aafter Ctrl-Z\n' > "$work/ctrlz"
printf 'caf\xc3\xa9 \xe2\x94\x80\xff\n\n\r\n' > "$work/utf8"
for f in "$work"/*; do
  [ -f "$f" ] || continue
  for mode in 00 01 0a 3e 4a 8b; do
    { printf "\\x$mode"; head -c 8192 "$f"; } > "$out/seed-$mode-$(basename "$f")"
  done
done
