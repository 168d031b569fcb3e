#!/usr/bin/env bash
# Configures and builds the suite into build/ (or $VELLICOR_BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${VELLICOR_BUILD_DIR:-build}"
generator=()
[ -f "$build/CMakeCache.txt" ] || generator=(-G Ninja)
cmake -S . -B "$build" "${generator[@]}" "$@" >/dev/null
cmake --build "$build" -j "$(nproc)"
