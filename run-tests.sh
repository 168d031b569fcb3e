#!/usr/bin/env bash
# Builds the suite and runs every test: the quick checks first, so that a failure stops it
# within minutes, then the slow hardening pass. Prints CTest's summary last.
set -euo pipefail
cd "$(dirname "$0")"
tools/ensure-packages.sh --tests
build="${VELLICOR_BUILD_DIR:-build}"
# Format, host headers, layers, listed sources, then the build with warnings as errors.
tools/check-conventions.sh
# Every test of the plain build.
summary=$(mktemp)
trap 'rm -f "$summary"' EXIT
(cd "$build" && ctest --output-on-failure -j "$(nproc)" --timeout 300) | tee "$summary"
# The whole suite under ASan and UBSan, short random-input and fuzz runs (tools/).
tools/hardening-pass.sh
# The plain run's summary again, as the last lines.
grep -E '^[0-9]+% tests passed|^Total Test time' "$summary"
