#!/usr/bin/env bash
# Builds the suite and runs every test; prints CTest's summary last.
set -euo pipefail
cd "$(dirname "$0")"
tools/ensure-packages.sh --tests
# Format, host headers, layers, listed sources, then the build with warnings as errors.
tools/check-conventions.sh
# The whole suite under ASan and UBSan, short random-input and fuzz runs (tools/).
tools/hardening-pass.sh
cd "${VELLICOR_BUILD_DIR:-build}"
ctest --output-on-failure -j "$(nproc)" --timeout 300
