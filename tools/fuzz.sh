#!/usr/bin/env bash
# Builds a libFuzzer target (clang, ASan, UBSan: the fuzz preset) in build-fuzz and runs it
# on a corpus seeded from the tests; fuzz/targets.txt lists the targets.
#   tools/fuzz.sh TARGET [SECONDS=300] [JOBS=1]   one target
#   tools/fuzz.sh --all [SECONDS=300]             every target in turn
#   tools/fuzz.sh --list                          the targets' names
# A finding (crash, sanitizer report, time-out, leak) is kept in build-fuzz/findings/TARGET/
# and fails the run; run it again with: build-fuzz/EXECUTABLE FINDING.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VELLICOR_FUZZ_BUILD:-$root/build-fuzz}
targets=$root/fuzz/targets.txt

names() { grep -v '^#' "$targets" | awk 'NF { print $1 }'; }
field() { grep -v '^#' "$targets" | awk -v t="$1" -v f="$2" '$1 == t { print $f }'; }

case "${1:-}" in
  "" | -h | --help)
    sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
    ;;
  --list)
    names
    exit 0
    ;;
  --all)
    status=0
    for name in $(names); do "$0" "$name" "${2:-300}" || status=1; done
    exit $status
    ;;
esac

name=$1
executable=fuzz/${name}_fuzzer
seconds=${2:-300}
jobs=${3:-1}
maxLength=$(field "$name" 4)
if [ -z "$(field "$name" 1)" ]; then
  echo "fuzz.sh: no target \"$name\" (tools/fuzz.sh --list)" >&2
  exit 2
fi
(cd "$root" && cmake --preset fuzz -B "$build" > /dev/null)
# The build's output only when it fails, so that a broken target says why.
if ! log=$(cmake --build "$build" -j "${VELLICOR_JOBS:-$(nproc)}" \
             --target "$(basename "$executable")" 2>&1); then
  echo "$log"
  echo "fuzz $name: the target did not build" >&2
  exit 1
fi

corpus=$build/corpus/$name
findings=$build/findings/$name
mkdir -p "$corpus" "$findings"
"$root/fuzz/seeds/$(field "$name" 3)" "$corpus"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
log=$build/fuzz-$name.log
status=0
(cd "$scratch" && TMPDIR=$scratch MTOOLS_SKIP_CHECK=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ASAN_OPTIONS=detect_leaks=1 "$build/$executable" -max_total_time="$seconds" \
  -jobs="$jobs" -workers="$jobs" -max_len="${maxLength:-16384}" -timeout=5 -print_final_stats=1 \
  -artifact_prefix="$findings/" "$corpus" > "$log" 2>&1) || status=$?
[ "$jobs" -gt 1 ] && cat "$scratch"/fuzz-*.log >> "$log" 2>/dev/null
runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | awk '{ s += $2 } END { print s + 0 }')
found=$(find "$findings" -type f | wc -l)
echo "fuzz $name: $seconds s, $runs executions, corpus $(find "$corpus" -type f | wc -l) files, findings $found"
if [ $status -ne 0 ] || [ "$found" -ne 0 ]; then
  tail -40 "$log" >&2
  echo "fuzz $name: FAILED (findings in $findings; log $log)" >&2
  exit 1
fi
