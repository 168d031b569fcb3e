#!/usr/bin/env bash
# An installation moved away leaves drive C:'s vqhome links leading nowhere: the first run
# of a program of the moved installation mends them, leaves a user's own file alone, and a
# program missing from the installation is named with the way to mend it.
#   installed_links_test.sh BUILD_DIR WORK_DIR
set -euo pipefail
build=$1 work=$2
rm -rf "$work"
mkdir -p "$work/home"
export VELLICOR_HOME="$work/home"
unset VELLICOR_SCRIPT VELLICOR_LINK_VQHOME DESTDIR
cmake --install "$build" --prefix "$work/first" >"$work/install.log"
vqhome="$work/home/drive_c/vqhome"
status=0
fail() { echo "$1" >&2; status=1; }
[ "$(readlink "$vqhome/vq9cl")" = "$work/first/bin/vq9cl" ] || fail "the install linked no vq9cl"
rm "$vqhome/srcprint"
echo "a user's own file" >"$vqhome/srcprint"
mv "$work/first" "$work/moved"
rm "$work/moved/bin/vq9kb"  # gone from the installation too
printf 'key Alt+P\nkey k\nsnap\nkey x\n' >"$work/missing.script"
code=0
VELLICOR_SCRIPT="$work/missing.script" "$work/moved/bin/vq910" >"$work/transcript" || code=$?
for program in vq910 vq9cl peruso filefind; do
  [ "$(readlink "$vqhome/$program")" = "$work/moved/bin/$program" ] ||
    fail "vqhome/$program not mended: $(readlink "$vqhome/$program")"
done
[ ! -L "$vqhome/srcprint" ] && [ "$(cat "$vqhome/srcprint")" = "a user's own file" ] ||
  fail "the user's own vqhome/srcprint was changed"
grep -q 'VQ9KB is not installed in C:\\VQHOME:' "$work/transcript" ||
  fail "no word on the missing vq9kb"
grep -q 'install the suite again, or run cmake --install' "$work/transcript" ||
  fail "no word on how to mend it"
[ "$code" = 2 ] || fail "exit code $code, not 2"
[ $status = 0 ] || cat "$work/transcript" >&2
exit $status
