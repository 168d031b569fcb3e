#!/usr/bin/env bash
# The bytes peruso and less write for a one-line scroll: Down as an xterm sends it in
# application cursor mode (ESC O B), in a pseudo-terminal (xterm-256color, 80x25), after the
# first screen of a text file (prose: the README). Median of the runs; the ratio comes last.
#   bench/peruso_scroll_bytes_bench.sh [build-dir=build] [runs=5]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-5}
source "$root/bench/compare.sh"
build_targets "$build" peruso pty_peer_bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Prose, not rows that differ in a few digits: the README four times over (past the 999
# display lines, so the status row says "Truncated").
for _ in 1 2 3 4; do cat "$root/README.md"; done > "$work/small.txt"
echo "bytes for one Down (ESC O B):"
"$build/bench/pty_peer_bench" scroll-bytes "$runs" Truncated '\eOB' -- \
  "$build/peruso/peruso" "$work/small.txt" -- small.txt -- "$(command -v less)" "$work/small.txt"
