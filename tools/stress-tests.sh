#!/usr/bin/env bash
# Runs the CTest suite of a build folder again and again on a few cores kept busy, as on a
# loaded small machine: a terminal test that waits on time instead of on an event fails here.
# The busy loops and the tests share the cores named (taskset), so the rest of the machine
# is left alone; the loops end with the script, however it ends, and after a time limit.
#   tools/stress-tests.sh [-c CPUS] [-l LOOPS] [-r REPEATS] [-j JOBS] [-b BUILD] [ctest arguments...]
#     -c  the cores, as taskset takes them (default 0,1: a 2-core machine)
#     -l  busy loops (default: one per core named)
#     -r  runs of each test, stopping at its first failure (default 10)
#     -j  tests at a time (default: one per core named)
#     -b  the build folder (default build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cpus=0,1
loops=""
repeats=10
jobs=""
build=$root/build
while getopts "c:l:r:j:b:" option; do
  case $option in
    c) cpus=$OPTARG ;;
    l) loops=$OPTARG ;;
    r) repeats=$OPTARG ;;
    j) jobs=$OPTARG ;;
    b) build=$OPTARG ;;
    *) sed -n '2,12p' "$0" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
command -v taskset > /dev/null || { echo "stress-tests: taskset (util-linux) is needed" >&2; exit 2; }
[ -f "$build/CTestTestfile.cmake" ] || { echo "stress-tests: no tests in $build (build first)" >&2; exit 2; }
# The number of cores in a list such as 0,1 or 0-3,6.
cores=0
IFS=, read -ra ranges <<< "$cpus"
for range in "${ranges[@]}"; do
  first=${range%-*}
  last=${range#*-}
  cores=$((cores + last - first + 1))
done
loops=${loops:-$cores}
jobs=${jobs:-$cores}

# Each loop stops by itself after six hours, should this script be killed before its trap runs.
busy=()
stopLoops() {
  for pid in "${busy[@]}"; do kill "$pid" 2> /dev/null || true; done
  for pid in "${busy[@]}"; do wait "$pid" 2> /dev/null || true; done
}
trap stopLoops EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
for ((i = 0; i < loops; i++)); do
  taskset -c "$cpus" timeout 6h bash -c 'while :; do :; done' &
  busy+=($!)
done

echo "stress-tests: $loops busy loops and ctest -j $jobs --repeat until-fail:$repeats on cores $cpus" >&2
started=$SECONDS
status=0
(cd "$build" && taskset -c "$cpus" ctest -j "$jobs" --timeout 300 --output-on-failure \
  --repeat "until-fail:$repeats" "$@") || status=$?
echo "stress-tests: $((SECONDS - started)) s, ctest exit $status" >&2
exit $status
