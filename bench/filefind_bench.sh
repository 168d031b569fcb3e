#!/usr/bin/env bash
# filefind against GNU find on the same search: a tree of 100,000 files in 10,110 folders
# (10 x 10 x 100 folders, 10 files in each of the 10,000 deepest), searched for *.TXT
# (10,000 matches) with the path, date and time of each written to a file. The cache is
# warmed first; each tool runs 5 times, in turns, and the best time counts.
#   bench/filefind_bench.sh [build-dir=build] [pattern=*.TXT]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
pattern=${2:-*.TXT}
cmake --build "$build" --target filefind > /dev/null
filefind="$build/filefind/filefind"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 - "$work/tree" <<'PY'
import os, sys
base = sys.argv[1]
extensions = ['txt', 'c', 'h', 'pas', 'md', 'o', 'json', 'py', 'log', 'cfg']
for a in range(10):
    for b in range(10):
        for c in range(100):
            folder = os.path.join(base, 'dir%d' % a, 'sub%d' % b, 'leaf%02d' % c)
            os.makedirs(folder)
            for f in range(10):
                open(os.path.join(folder, 'file%d.%s' % (f, extensions[(f + c) % 10])), 'w').close()
PY

export VELLICOR_HOME="$work/home" VELLICOR_DRIVES="T=$work/tree"
run_filefind() { "$filefind" "T:$pattern" > "$work/filefind.out" < /dev/null; }
run_find() { find "$work/tree" -iname "$pattern" -printf '%p %Tm-%Td-%Ty %TH:%TM\n' > "$work/find.out"; }

ms_of() {  # the wall time of one run of the command, in ms
  local start end
  start=$(date +%s%N)
  "$@"
  end=$(date +%s%N)
  echo $(( (end - start) / 1000000 ))
}

run_filefind; run_find  # warm the cache
best_filefind= best_find=
for _ in 1 2 3 4 5; do
  t=$(ms_of run_filefind); if [ -z "$best_filefind" ] || [ "$t" -lt "$best_filefind" ]; then best_filefind=$t; fi
  t=$(ms_of run_find); if [ -z "$best_find" ] || [ "$t" -lt "$best_find" ]; then best_find=$t; fi
done

matches_filefind=$(grep -c '^T:\\' "$work/filefind.out" || true)
matches_find=$(wc -l < "$work/find.out")
folders=$(find "$work/tree" -type d | wc -l)
files=$(find "$work/tree" -type f | wc -l)
echo "tree: $files files in $folders folders; pattern $pattern"
echo "filefind: ${best_filefind} ms, $matches_filefind matches"
echo "find:     ${best_find} ms, $matches_find matches"
# The same files with the same dates: filefind's lines as host paths, both sorted.
grep '^T:\\' "$work/filefind.out" | sed 's|^T:||; s|\\|/|g' |
  awk -v tree="$work/tree" '{ print tree $1, $2, $3 }' | sort > "$work/filefind.sorted"
sort "$work/find.out" > "$work/find.sorted"
if ! cmp -s "$work/filefind.sorted" "$work/find.sorted"; then
  echo "filefind and find listed different files or dates" >&2
  exit 1
fi
awk -v a="$best_filefind" -v b="$best_find" 'BEGIN { printf "ratio filefind/find: %.2f\n", (b > 0 ? a / b : 0) }'
