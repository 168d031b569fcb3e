#!/usr/bin/env bash
# A drive that cannot be read (its image missing, or junk) is never shown as an empty one:
# filefind says so in DOS's words on standard error and ends with the error's number; the
# other programs keep their own messages, given here, one row per program and drive.
#   unreadable_drive_test.sh BUILD_DIR WORK_DIR
set -euo pipefail
build=$1 work=$2
rm -rf "$work"
mkdir -p "$work/images"
head -c 163840 /dev/zero >"$work/images/zero.img"  # a disk never formatted
printf 'not a disk\n' >"$work/images/junk.img"
printf 'snap\n' >"$work/snap.script"
export VELLICOR_HOME="$work/home"
unset VELLICOR_SCRIPT
status=0
# program | image | arguments | headless | exit code (3: the script ran out, still asking) |
# standard error | output holds
cases=(
  "filefind|missing|E:*.*|no|21|Not ready reading drive E|E:*.*---"
  "filefind|zero|E:*.*|no|31|General failure reading drive E|E:*.*---"
  "filefind|junk|E:X.TXT|no|31|General failure reading drive E|E:X.TXT---"
  "srcprint|missing|E:X.PAS|no|1||The file was not found."
  "srcprint|junk|E:X.PAS|no|1||The file was not found."
  "peruso|missing|E:X.TXT|yes|3||E:X.TXT not found.  Press any key to continue."
  "peruso|zero|E:X.TXT|yes|3||E:X.TXT not found.  Press any key to continue."
  "vq9av|missing|E:X.ZIP|yes|3||Unable to open the specified archive."
  "vq9av|junk|E:X.ZIP|yes|3||Unable to open the specified archive."
)
for row in "${cases[@]}"; do
  IFS='|' read -r program image arguments headless code said holds <<<"$row"
  [ -x "$build/$program/$program" ] || { echo "$program is not built: skipped" >&2; continue; }
  script=()
  [ "$headless" = yes ] && script=(env VELLICOR_SCRIPT="$work/snap.script")
  got=0
  VELLICOR_DRIVES="E=$work/images/$image.img" "${script[@]}" "$build/$program/$program" \
    "$arguments" </dev/null >"$work/out" 2>"$work/err" || got=$?
  out=$(tr -d '\n' <"$work/out")
  err=$(cat "$work/err")
  [ "$got" = "$code" ] || { echo "$program, $image image: exit $got, not $code" >&2; status=1; }
  [ "$err" = "$said" ] || { echo "$program, $image image: said \"$err\", not \"$said\"" >&2; status=1; }
  grep -qF -- "$holds" <<<"$out" ||
    { echo "$program, $image image: no \"$holds\" in: $(cat "$work/out")" >&2; status=1; }
done
exit $status
