#!/usr/bin/env bash
# Seeds for the FAT image reader: the starts of images that mformat and mkfs.fat make and
# mcopy fills (needs mtools and dosfstools).
set -euo pipefail
out=$1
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
  head -c "$2" "$image" > "$out/seed-$1"
}
mformat -C -f 160 -v SMALL -i "$scratch/f160.img" :: && seed f160 16384
mformat -C -f 1440 -v FLOPPY -i "$scratch/f1440.img" :: && seed f1440 32768
"$mkfs_fat" -C -F 16 -s 1 -n HARDDISK "$scratch/fat16.img" 8192 > /dev/null && seed fat16 65536
