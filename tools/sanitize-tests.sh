#!/usr/bin/env bash
# Builds the whole suite and its tests with AddressSanitizer and UndefinedBehaviorSanitizer
# in build-asan (the asan preset) and runs every test there. A sanitizer report fails the
# run, whichever process wrote it (a test, or a program a test started): every report goes
# to a file in build-asan/sanitizer-reports, and any file there is printed and fails the run.
#   tools/sanitize-tests.sh [ctest arguments...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VELLICOR_ASAN_BUILD:-$root/build-asan}
jobs=${VELLICOR_JOBS:-$(nproc)}
(cd "$root" && cmake --preset asan -B "$build" > /dev/null)
cmake --build "$build" -j "$jobs"
reports=$build/sanitizer-reports
rm -rf "$reports"
mkdir -p "$reports"
source "$root/tools/sanitizer-options.sh"
sanitizerOptions "$reports"
status=0
(cd "$build" && ctest --output-on-failure -j "$jobs" --timeout 300 "$@") || status=$?
sanitizerReportsFail "$reports" || status=1
exit $status
