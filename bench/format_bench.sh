#!/usr/bin/env bash
# A 1.44M format through vq9fm (headless: Select Drive, A, High, 1.44 Meg, the volume label
# WORK, no second disk) against mformat making the same image with the same label and sync
# writing it out (the format syncs the new image before its rename puts it in place): by
# default `sync FILE`, the same fsync of the one file; FORMAT_SYNC=all runs a plain `sync`
# (every file system of the machine, slow and uneven on a busy one). Both make a fresh image
# each run. They run in turns on two cores (bench/compare.sh); the median ratio comes last.
#   bench/format_bench.sh [build-dir=build]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
source "$root/bench/compare.sh"
build_targets "$build" vq9fm
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
command -v mformat > /dev/null || { echo "mformat (mtools) is not installed" >&2; exit 1; }

sed -n '/^key\|^hold\|^release\|^type/p; $a end' \
  "$root/vq9fm/tests/scripts/high_density_format.script" > "$work/format.script"
mkdir -p "$work/home"
export VELLICOR_HOME="$work/home" VELLICOR_SCRIPT="$work/format.script"
export VELLICOR_SCRIPT_OUT="$work/transcript.txt" VELLICOR_CLOCK="1992-01-01 09:00:00"
export VELLICOR_DRIVES="A=$work/a.img" MTOOLS_SKIP_CHECK=1
"$build/vq9fm/vq9fm"
[ "$(stat -c %s "$work/a.img")" -eq 1474560 ] || { echo "vq9fm made no 1.44M image" >&2; exit 1; }

sync_command="sync $work/b.img"
[ "${FORMAT_SYNC:-file}" = all ] && sync_command=sync
COMPARE_SHELL=1 compare_commands "vq9fm format A:" "$build/vq9fm/vq9fm" \
  "mformat + sync" "mformat -C -i $work/b.img -f 1440 -v WORK :: && $sync_command" 5 10
