#!/usr/bin/env bash
# Seeds for the archive walk: each test archive behind the byte that chooses its kind.
set -euo pipefail
out=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
declare -A kindByte=([ARC]=0 [PAK]=1 [LZH]=2 [ZIP]=3 [ZOO]=4 [ARJ]=5)
for f in "$root"/vq9av/tests/fixtures/*.{ARC,PAK,LZH,ZIP,ZOO,ARJ}; do
  ext=${f##*.}
  { printf "\\x$(printf %02x "${kindByte[$ext]}")"; cat "$f"; } > "$out/seed-$(basename "$f")"
done
