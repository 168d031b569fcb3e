#!/usr/bin/env bash
# Builds the archive-walk fuzz target with clang (libFuzzer, ASan, UBSan) in build-fuzz and
# runs it for a while on a corpus seeded with the test archives.
#   tools/fuzz-vq9av.sh [seconds=300] [jobs=1]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-300}
jobs=${2:-1}
build=$root/build-fuzz
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELLICOR_SANITIZE=ON -DVELLICOR_FUZZ=ON -DVELLICOR_TESTS=OFF -DVELLICOR_BENCH=OFF > /dev/null
cmake --build "$build" --target vq9av_walk_fuzzer
corpus=$build/vq9av-corpus
mkdir -p "$corpus"
# Seeds: each fixture behind the byte that chooses its kind.
declare -A kindByte=([ARC]=0 [PAK]=1 [LZH]=2 [ZIP]=3 [ZOO]=4 [ARJ]=5)
for f in "$root"/vq9av/tests/fixtures/*.{ARC,PAK,LZH,ZIP,ZOO,ARJ}; do
  ext=${f##*.}
  { printf "\\x$(printf %02x "${kindByte[$ext]}")"; cat "$f"; } > "$corpus/seed-$(basename "$f")"
done
cd "$build"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
TMPDIR=$scratch UBSAN_OPTIONS=halt_on_error=1 ./vq9av/fuzz/vq9av_walk_fuzzer -max_total_time="$seconds" \
  -jobs="$jobs" -workers="$jobs" -max_len=16384 -timeout=5 -print_final_stats=1 "$corpus"
