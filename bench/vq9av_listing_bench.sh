#!/usr/bin/env bash
# The archive viewer's listing speed: a ZIP of 20,000 entries listed by our walk alone, by
# the whole program headless to its last page (1,000 pages, ENTER on each), and by
# `unzip -l` and `bsdtar -tvf` on the same file, side by side (best of 5 runs each).
#   bench/vq9av_listing_bench.sh [build-dir=build] [entries=20000]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
count=${2:-20000}
cmake --build "$build" --target vq9av vq9av_walk_bench > /dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/files"
(cd "$work/files" && for i in $(seq -w 1 "$count"); do echo "member $i"; done |
  split -l 1 -a 5 -d --additional-suffix=.TXT - F)
(cd "$work/files" && zip -q -X -0 "$work/MANY.ZIP" ./*.TXT)
rm -rf "$work/files"

best_of_5() {  # prints the best wall time of the command in ms
  local best=
  for _ in 1 2 3 4 5; do
    local start end ms
    start=$(date +%s%N)
    "$@" > /dev/null 2>&1
    end=$(date +%s%N)
    ms=$(( (end - start) / 1000000 ))
    if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
  done
  echo "$best"
}

# The program headless: the name, ENTER at every page's bar, then ENTER on the empty
# prompt, which hands over to the main shell (a stub in the test home).
pages=$(( (count + 19) / 20 ))
{ echo "type C:\\MANY.ZIP"; echo "key Enter"; for _ in $(seq "$pages"); do echo "key Enter"; done
  echo "key Enter"; } > "$work/list.script"
mkdir -p "$work/home/drive_c/vqhome"
printf 'C\r\n' > "$work/home/drive_c/vq9.cfg"
: > "$work/home/drive_c/vqhome/VQ910.EXE"
cp "$work/MANY.ZIP" "$work/home/drive_c/"
run_program() {
  (cd "$work/home/drive_c" && VELLICOR_HOME=$work/home VELLICOR_SCRIPT=$work/list.script \
    VELLICOR_SCRIPT_OUT=$work/transcript.txt VELLICOR_CLOCK="1992-01-01 09:00:00" \
    "$build/vq9av/vq9av")
}
run_program
grep -q '^handover ' "$work/transcript.txt" || { echo "the program did not reach the end" >&2; exit 1; }

walk=$("$build/bench/vq9av_walk_bench" "$work/MANY.ZIP" 5)
walk_ms=$(echo "$walk" | sed 's/.*best \([0-9.]*\) ms.*/\1/')
program_ms=$(best_of_5 run_program)
unzip_ms=$(best_of_5 unzip -l "$work/MANY.ZIP")
bsdtar_ms=$(best_of_5 bsdtar -tvf "$work/MANY.ZIP")
size=$(stat -c %s "$work/MANY.ZIP")

echo "ZIP of $count entries, $size bytes"
echo "  walk alone:         $walk"
printf '  %-20s %8s ms\n' "vq9av walk" "$walk_ms" "vq9av headless" "$program_ms" \
  "unzip -l" "$unzip_ms" "bsdtar -tvf" "$bsdtar_ms"
awk -v w="$walk_ms" -v p="$program_ms" -v u="$unzip_ms" -v b="$bsdtar_ms" 'BEGIN {
  printf "  ratio walk/unzip %.2f  walk/bsdtar %.2f  headless/unzip %.2f  headless/bsdtar %.2f\n",
    w / u, w / b, p / u, p / b }'
