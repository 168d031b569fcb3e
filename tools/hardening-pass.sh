#!/usr/bin/env bash
# The hardening pass that ./run-tests.sh runs: the whole suite again under ASan and UBSan
# (tools/sanitize-tests.sh), a short random-input pass of every full-screen program in that
# build (tools/monkey), and each fuzz target for a short time (tools/fuzz.sh). Each part
# prints a "hardening:" line; any failure fails the pass.
#   VELLICOR_MONKEY_EVENTS (3000 a program), VELLICOR_MONKEY_SEED (1), VELLICOR_FUZZ_SECONDS (15)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
jobs=${VELLICOR_JOBS:-$(nproc)}
export VELLICOR_JOBS=$jobs
started=$SECONDS

tools/sanitize-tests.sh > build-asan-tests.log 2>&1 || {
  cat build-asan-tests.log
  echo "hardening: the suite under ASan/UBSan FAILED"
  exit 1
}
echo "hardening: the suite under ASan/UBSan: $(grep -E 'tests passed' build-asan-tests.log)" \
  "($((SECONDS - started)) s)"

mark=$SECONDS
tools/monkey --events "${VELLICOR_MONKEY_EVENTS:-3000}" --seed "${VELLICOR_MONKEY_SEED:-1}" \
  --build build-asan --jobs "$jobs" > build-asan-monkey.log 2>&1 || {
  cat build-asan-monkey.log
  echo "hardening: random-input runs FAILED (failures kept in monkey-failures/)"
  exit 1
}
grep -E '^[A-Za-z0-9_-]+: [0-9]+ runs' build-asan-monkey.log | sed "s/^/  /"
echo "hardening: random-input runs: $(tail -1 build-asan-monkey.log) ($((SECONDS - mark)) s)"

mark=$SECONDS
tools/fuzz.sh --all "${VELLICOR_FUZZ_SECONDS:-15}" > build-fuzz.log 2>&1 || {
  cat build-fuzz.log
  echo "hardening: fuzzing FAILED"
  exit 1
}
sed -n 's/^fuzz /  fuzz /p' build-fuzz.log
echo "hardening: fuzz targets: $(grep -c '^fuzz .*findings 0' build-fuzz.log) without findings" \
  "($((SECONDS - mark)) s; whole pass $((SECONDS - started)) s)"
