#!/usr/bin/env bash
# Builds the archive viewer and its tests with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-asan and runs them (ctest -R vq9av). Any sanitizer report fails the run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VELLICOR_ASAN_BUILD:-$root/build-asan}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELLICOR_SANITIZE=ON \
  -DVELLICOR_BENCH=OFF > /dev/null
targets="vq9av $(cmake --build "$build" --target help | sed -n 's/^\(vq9av[a-z0-9_]*_test\):.*/\1/p')"
# shellcheck disable=SC2086
cmake --build "$build" --target $targets
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$build" && ctest -R vq9av --output-on-failure
