#!/usr/bin/env bash
# srcprint against pr: a Pascal-like text of 1,000,000 lines printed to a file (srcprint's
# LPT1 set to a file, pr -l 66 redirected to one); each run writes its file afresh. The two
# run in turns on two cores (bench/compare.sh); the median ratio comes last. Measure the
# build that ./run-suite.sh makes (tools/build.sh: build/).
#   bench/srcprint_bench.sh [build-dir=build] [lines=1000000]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
lines=${2:-1000000}
source "$root/bench/compare.sh"
build_targets "$build" srcprint
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 - "$work/BIG.PAS" "$lines" <<'PY'
import random, sys
random.seed(1)
words = "begin end procedure function var const writeln readln integer string if then else".split()
with open(sys.argv[1], "w") as f:
    for i in range(int(sys.argv[2])):
        f.write("  " * (i % 5) + " ".join(random.choice(words) for _ in range(1 + i % 9)) + ";\n")
PY
export VELLICOR_HOME="$work/home" VELLICOR_LPT1="$work/lpt1.prn"
mkdir -p "$work/home"
"$build/srcprint/srcprint" "$work/BIG.PAS" < /dev/null > /dev/null
echo "$lines lines, $(stat -c %s "$work/BIG.PAS") bytes; printed $(stat -c %s "$work/lpt1.prn") bytes"
COMPARE_SHELL=1 compare_commands "srcprint" \
  "rm -f $work/lpt1.prn && $build/srcprint/srcprint $work/BIG.PAS < /dev/null" \
  "pr -l 66" "rm -f $work/pr.out && pr -l 66 $work/BIG.PAS > $work/pr.out" 3 5
