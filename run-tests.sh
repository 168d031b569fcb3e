#!/usr/bin/env bash
# Builds the suite and runs every test; prints CTest's summary last.
set -euo pipefail
cd "$(dirname "$0")"
tools/ensure-packages.sh --tests
# Format, host headers, layers, listed sources, then the build with warnings as errors.
tools/check-conventions.sh
# The archive walk reads untrusted bytes: its tests also run under ASan and UBSan.
tools/sanitize-tests.sh > build-asan.log 2>&1 || { cat build-asan.log; exit 1; }
echo "archive walk under ASan/UBSan: $(grep -E 'tests passed' build-asan.log)"
cd "${VELLICOR_BUILD_DIR:-build}"
ctest --output-on-failure -j "$(nproc)" --timeout 300
