#!/usr/bin/env bash
# filefind on a hard-disk image against mtools' mdir on the same image: a 64 MB FAT16 image
# (mkfs.fat) holding 5,000 files in 50 folders (mcopy), the whole tree listed (filefind
# A:*.*, mdir -/ -a). Each tool runs 5 times, in turns, and the best time counts; each run
# reads the image afresh (its boot sector, FAT and every folder).
#   bench/image_drive_bench.sh [build-dir=build]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
cmake --build "$build" --target filefind > /dev/null
filefind="$build/filefind/filefind"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export MTOOLS_SKIP_CHECK=1
mkfs_fat=$(command -v mkfs.fat || echo /usr/sbin/mkfs.fat)

for d in $(seq 1 50); do
  mkdir -p "$work/src/DIR$d"
  for f in $(seq 1 100); do echo "$d $f" > "$work/src/DIR$d/FILE$f.TXT"; done
done
"$mkfs_fat" -C -F 16 "$work/hd.img" 65536 > /dev/null
mcopy -s -i "$work/hd.img" "$work/src"/* ::/

export VELLICOR_HOME="$work/home" VELLICOR_DRIVES="A=$work/hd.img"
run_filefind() { "$filefind" 'A:*.*' > "$work/filefind.out" < /dev/null; }
run_mdir() { mdir -/ -a -i "$work/hd.img" ::/ > "$work/mdir.out"; }

ms_of() {  # the wall time of one run of the command, in ms
  local start end
  start=$(date +%s%N)
  "$@"
  end=$(date +%s%N)
  echo $(( (end - start) / 1000000 ))
}

run_filefind; run_mdir  # warm the cache
best_filefind= best_mdir=
for _ in 1 2 3 4 5; do
  t=$(ms_of run_filefind); if [ -z "$best_filefind" ] || [ "$t" -lt "$best_filefind" ]; then best_filefind=$t; fi
  t=$(ms_of run_mdir); if [ -z "$best_mdir" ] || [ "$t" -lt "$best_mdir" ]; then best_mdir=$t; fi
done
listed=$(grep -c '^A:\\' "$work/filefind.out" || true)
echo "image: 64 MB FAT16, 5000 files in 50 folders"
echo "filefind A:*.*: ${best_filefind} ms, $listed entries"
echo "mdir -/ -a:     ${best_mdir} ms"
if [ "$listed" -ne 5050 ]; then
  echo "filefind listed $listed entries, not 5050" >&2
  exit 1
fi
