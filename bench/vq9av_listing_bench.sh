#!/usr/bin/env bash
# The archive viewer's listing speed: a stored ZIP of 100,000 entries (made by Python's
# zipfile) listed by our walk alone, by the whole program headless to its last page (ENTER
# at every page's bar), and by `unzip -l` and `bsdtar -tvf` on the same file. The program
# and each peer run in turns on two cores (bench/compare.sh); the median ratios come last.
#   bench/vq9av_listing_bench.sh [build-dir=build] [entries=100000]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
count=${2:-100000}
source "$root/bench/compare.sh"
build_targets "$build" vq9av vq9av_walk_bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for tool in unzip bsdtar; do
  command -v $tool > /dev/null || { echo "$tool is not installed (apt-get install unzip libarchive-tools)" >&2; exit 1; }
done

mkdir -p "$work/home/drive_c/vqhome"
python3 - "$work/home/drive_c/MANY.ZIP" "$count" <<'PY'
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_STORED) as archive:
    for i in range(1, int(sys.argv[2]) + 1):
        info = zipfile.ZipInfo("F%06d.TXT" % i, date_time=(1991, 5, 17, 10, 30, 0))
        archive.writestr(info, "member %d\n" % i)
PY

# The program headless: the name, ENTER at every page's bar, then ENTER on the empty
# prompt, which hands over to the main shell (a stub in the test home).
pages=$(( (count + 19) / 20 ))
{ echo "type C:\\MANY.ZIP"; echo "key Enter"; for _ in $(seq "$pages"); do echo "key Enter"; done
  echo "key Enter"; } > "$work/list.script"
printf 'C\r\n' > "$work/home/drive_c/vq9.cfg"
: > "$work/home/drive_c/vqhome/VQ910.EXE"
export VELLICOR_HOME=$work/home VELLICOR_SCRIPT=$work/list.script
export VELLICOR_SCRIPT_OUT=$work/transcript.txt VELLICOR_CLOCK="1992-01-01 09:00:00"
program="cd $work/home/drive_c && $build/vq9av/vq9av"
bash -c "$program"
grep -q '^handover ' "$work/transcript.txt" || { echo "the program did not reach the end" >&2; exit 1; }

echo "ZIP of $count entries, $(stat -c %s "$work/home/drive_c/MANY.ZIP") bytes"
if [ -x "$build/bench/vq9av_walk_bench" ]; then
  echo "  walk alone: $("$build/bench/vq9av_walk_bench" "$work/home/drive_c/MANY.ZIP" 5)"
fi
zip=$work/home/drive_c/MANY.ZIP
COMPARE_SHELL=1 compare_commands "vq9av headless" "$program" "unzip -l" "unzip -l $zip" 3 5
COMPARE_SHELL=1 compare_commands "vq9av headless" "$program" "bsdtar -tvf" "bsdtar -tvf $zip" 3 5
