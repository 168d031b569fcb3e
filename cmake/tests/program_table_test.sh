#!/usr/bin/env bash
# Configuring stops with a clear message when a program of programs.txt lacks its folder,
# its manual page or its --help text: each case configures a copy of the tree with one
# file or folder taken away.
#   cmake/tests/program_table_test.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
copy=$work/tree
mkdir -p "$copy"
(cd "$source" && { git ls-files --cached --others --exclude-standard 2>/dev/null ||
                   find . -path ./build -prune -o -type f -print; } |
   grep -v -E '^(\./)?build' | tar -cf - -T -) | tar -xf - -C "$copy"

failed=0
# removed path | what the message must say
cases=(
  "man/peruso.1|programs.txt lists peruso, but man/peruso.1 does not exist"
  "man/filefind.txt|programs.txt lists filefind, but man/filefind.txt does not exist"
  "vq9kb|programs.txt lists vq9kb, but vq9kb/CMakeLists.txt does not exist"
)
for entry in "${cases[@]}"; do
  removed=${entry%%|*}
  expected=${entry#*|}
  mv "$copy/$removed" "$work/held"
  status=0
  output=$(cmake -S "$copy" -B "$work/build" -DVELLICOR_TESTS=OFF -DVELLICOR_BENCH=OFF 2>&1) ||
    status=$?
  mv "$work/held" "$copy/$removed"
  rm -rf "$work/build"
  if [ "$status" -eq 0 ]; then
    echo "FAIL: without $removed configuring succeeded"
    failed=1
  elif ! grep -qF "$expected" <<<"$output"; then
    echo "FAIL: without $removed the message was not \"$expected\":"
    echo "$output" | tail -15
    failed=1
  else
    echo "ok: without $removed: $expected"
  fi
done
# The whole copy configures.
if ! cmake -S "$copy" -B "$work/build" -DVELLICOR_TESTS=OFF -DVELLICOR_BENCH=OFF >/dev/null 2>&1; then
  echo "FAIL: the untouched copy does not configure"
  failed=1
fi
rm -rf "$work"
exit $failed
