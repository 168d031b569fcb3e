#!/usr/bin/env bash
# filefind on a hard-disk image against mtools' mdir on the same image: a FAT16 image
# (mkfs.fat, one sector a cluster) holding 50 folders of 1,000 files each (mcopy), the whole
# tree listed (filefind A:*.*, mdir -/ -a). Each run reads the image afresh (its boot sector,
# FAT and every folder). The two run in turns on two cores (bench/compare.sh); the median
# ratio comes last.
#   bench/image_drive_bench.sh [build-dir=build] [files-per-folder=1000]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
per_folder=${2:-1000}
source "$root/bench/compare.sh"
build_targets "$build" filefind
filefind="$build/filefind/filefind"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export MTOOLS_SKIP_CHECK=1
mkfs_fat=$(command -v mkfs.fat || echo /usr/sbin/mkfs.fat)

for d in $(seq 1 50); do
  mkdir -p "$work/src/DIR$d"
  (cd "$work/src/DIR$d" && seq 1 "$per_folder" | split -l 1 -a 4 -d --additional-suffix=.TXT - F)
done
sectors=$(( 50 * (per_folder + 80) + 4096 ))
[ "$sectors" -gt 65000 ] && sectors=65000
"$mkfs_fat" -C -F 16 -s 1 "$work/hd.img" $(( sectors / 2 )) > /dev/null
mcopy -s -i "$work/hd.img" "$work/src"/* ::/

export VELLICOR_HOME="$work/home" VELLICOR_DRIVES="A=$work/hd.img"
"$filefind" 'A:*.*' > "$work/filefind.out" < /dev/null
listed=$(grep -c '^A:\\' "$work/filefind.out" || true)
expected=$(( 50 * per_folder + 50 ))
echo "image: FAT16, $(( 50 * per_folder )) files in 50 folders; filefind listed $listed entries"
if [ "$listed" -ne "$expected" ]; then
  echo "filefind listed $listed entries, not $expected" >&2
  exit 1
fi
compare_commands "filefind A:*.*" "$filefind A:*.*" "mdir -/ -a" "mdir -/ -a -i $work/hd.img ::/" 5 5
