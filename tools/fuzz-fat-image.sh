#!/usr/bin/env bash
# Builds the FAT image reader's fuzz target with clang (libFuzzer, ASan, UBSan) in
# build-fuzz and runs it for a while on a corpus seeded with the starts of images that
# mformat and mkfs.fat make and mcopy fills.
#   tools/fuzz-fat-image.sh [seconds=300] [jobs=1]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-300}
jobs=${2:-1}
build=$root/build-fuzz
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELLICOR_SANITIZE=ON -DVELLICOR_FUZZ=ON -DVELLICOR_TESTS=OFF -DVELLICOR_BENCH=OFF > /dev/null
cmake --build "$build" --target fat_image_fuzzer
corpus=$build/fat-image-corpus
mkdir -p "$corpus"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export MTOOLS_SKIP_CHECK=1
printf 'Hello\r\n' > "$scratch/hello.txt"
head -c 3000 /dev/zero | tr '\0' 'x' > "$scratch/three.dat"
: > "$scratch/empty.dat"
printf 'long\r\n' > "$scratch/A long name.text"
mkfs_fat=$(command -v mkfs.fat || echo /usr/sbin/mkfs.fat)
seed() {  # seed NAME BYTES: the first BYTES of a filled image
  local image=$scratch/$1.img
  mmd -i "$image" ::/SUB ::/SUB/DEEP
  mcopy -i "$image" "$scratch/hello.txt" "$scratch/three.dat" "$scratch/empty.dat" ::/
  mcopy -i "$image" "$scratch/A long name.text" ::/SUB/
  mcopy -i "$image" "$scratch/hello.txt" ::/SUB/DEEP/
  head -c "$2" "$image" > "$corpus/seed-$1"
}
mformat -C -f 160 -v SMALL -i "$scratch/f160.img" :: && seed f160 16384
mformat -C -f 1440 -v FLOPPY -i "$scratch/f1440.img" :: && seed f1440 32768
"$mkfs_fat" -C -F 16 -s 1 -n HARDDISK "$scratch/fat16.img" 8192 > /dev/null && seed fat16 65536
cd "$build"
UBSAN_OPTIONS=halt_on_error=1 ./platform/fuzz/fat_image_fuzzer -max_total_time="$seconds" \
  -jobs="$jobs" -workers="$jobs" -max_len=65536 -timeout=5 -rss_limit_mb=2048 \
  -print_final_stats=1 "$corpus"
