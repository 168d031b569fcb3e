#!/usr/bin/env bash
# peruso's start against less's: the time from the start to the first screen of a small
# file in a pseudo-terminal (xterm-256color, 80x25; the screen's last text seen), and
# --version. Each pair runs in turns on two cores; the median ratios come last.
#   bench/peruso_start_bench.sh [build-dir=build] [runs=40]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-40}
source "$root/bench/compare.sh"
build_targets "$build" peruso pty_peer_bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 - "$work/small.txt" <<'PY'
import sys
with open(sys.argv[1], "w") as f:
    for i in range(1, 2001):
        f.write("line %06d of the text, with some words after it to fill the row a little\n" % i)
PY
echo "start-up to the first screen, 2,000 lines of text:"
pinned "$build/bench/pty_peer_bench" first-screen "$runs" Truncated -- \
  "$build/peruso/peruso" "$work/small.txt" -- small.txt -- "$(command -v less)" "$work/small.txt"
echo "--version:"
compare_commands "peruso --version" "$build/peruso/peruso --version" \
  "less --version" "less --version" 5 20
