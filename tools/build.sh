#!/usr/bin/env bash
# Configures and builds the suite into build/ (or $VELLICOR_BUILD_DIR). When there is
# something to build it says so and shows the build tool's progress, on standard error (a
# first build takes minutes on a small machine); with nothing to do it stays quiet.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${VELLICOR_BUILD_DIR:-build}"
generator=()
[ -f "$build/CMakeCache.txt" ] || generator=(-G Ninja)
cmake -S . -B "$build" "${generator[@]}" "$@" >/dev/null
# Ninja's lines for a build with nothing to do are dropped; the first other line is
# preceded by the announcement.
cmake --build "$build" -j "$(nproc)" 2>&1 | awk -v build="$build" '
  /^ninja: no work to do/ || /Re-checking globbed directories/ || /^ninja: Entering directory/ { next }
  !announced { print "Building Vellicor in " build " ..."; announced = 1 }
  { print; fflush() }' >&2
