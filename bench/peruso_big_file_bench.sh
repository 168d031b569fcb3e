#!/usr/bin/env bash
# peruso against less on the first screen of a 1 GB text file in a pseudo-terminal
# (xterm-256color, 80x25): the time from the start until the screen's last text has come.
# The file is ASCII but for an accented letter on its third line, so the charset is judged.
# The two run in turns on two cores; the median ratio comes last.
#   bench/peruso_big_file_bench.sh [build-dir=build] [runs=10] [megabytes=1024]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-10}
megabytes=${3:-1024}
source "$root/bench/compare.sh"
build_targets "$build" peruso pty_peer_bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 - "$work/big.txt" "$megabytes" <<'PY'
import sys
line = b"line of the text, with some words after it to fill the row a little more\n"
with open(sys.argv[1], "wb") as f:
    for i in range(1, 1001):
        f.write(b"line %06d %s\n" % (i, "caf\u00e9".encode() if i == 3 else b"text"))
    block = line * (1 << 14)
    while f.tell() < int(sys.argv[2]) << 20:
        f.write(block)
PY
echo "first screen of $(( $(stat -c %s "$work/big.txt") >> 20 )) MB of text:"
cat "$work/big.txt" > /dev/null  # in the page cache for both
pinned "$build/bench/pty_peer_bench" first-screen "$runs" Truncated -- \
  "$build/peruso/peruso" "$work/big.txt" -- big.txt -- "$(command -v less)" "$work/big.txt"
