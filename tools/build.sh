#!/usr/bin/env bash
# Configures and builds the suite into build/ (or $VELLICOR_BUILD_DIR) with a preset of
# CMakePresets.json (default: "default"). When there is something to build it says so and
# shows the build tool's progress, on standard error (a first build takes minutes on a
# small machine); with nothing to do it stays quiet.
#   tools/build.sh [--preset NAME] [cmake options...]
set -euo pipefail
cd "$(dirname "$0")/.."
preset=default
if [ "${1:-}" = "--preset" ]; then
  preset=$2
  shift 2
fi
build="${VELLICOR_BUILD_DIR:-build}"
announcement="Building Vellicor in $build ..."
announced=0
if [ ! -f "$build/CMakeCache.txt" ]; then
  echo "$announcement" >&2  # the first configuration alone takes a while
  announced=1
fi
cmake --preset "$preset" -B "$build" "$@" >/dev/null
# Ninja's lines for a build with nothing to do are dropped; the first other line is
# preceded by the announcement.
cmake --build "$build" -j "$(nproc)" 2>&1 | awk -v text="$announcement" -v announced="$announced" '
  /^ninja: no work to do/ || /Re-checking globbed directories/ || /^ninja: Entering directory/ { next }
  !announced { print text; announced = 1 }
  { print; fflush() }' >&2
