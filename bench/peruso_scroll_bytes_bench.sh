#!/usr/bin/env bash
# The bytes peruso and less write for a one-line scroll: Down as an xterm sends it in
# application cursor mode (ESC O B), in a pseudo-terminal (xterm-256color, 80x25), after the
# first screen of a text file (prose-like lines). Median of the runs; the ratio comes last.
#   bench/peruso_scroll_bytes_bench.sh [build-dir=build] [runs=5]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-5}
source "$root/bench/compare.sh"
build_targets "$build" peruso pty_peer_bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Prose, not rows that differ in a few digits: 3,000 lines of 30 to 78 characters of words
# (the same each time; past the 999 display lines, so the status row says "Truncated").
python3 - "$work/small.txt" <<'PY'
import random, sys
random.seed(7)
words = ("the of and to in is that it for as with was on be by this are or from at which "
         "program screen file line drive folder menu key text table page shows reads").split()
with open(sys.argv[1], "w") as f:
    for _ in range(3000):
        width, line = random.randint(30, 78), []
        while len(" ".join(line)) < width:
            line.append(random.choice(words))
        f.write(" ".join(line)[:width].rstrip() + "\n")
PY
echo "bytes for one Down (ESC O B):"
"$build/bench/pty_peer_bench" scroll-bytes "$runs" Truncated '\eOB' -- \
  "$build/peruso/peruso" "$work/small.txt" -- small.txt -- "$(command -v less)" "$work/small.txt"
