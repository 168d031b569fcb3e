#!/usr/bin/env bash
# Plants violations of the layering between the rooms of platform/ in a small copy of the
# tree and checks that tools/check-conventions.sh --no-build fails on each with its message,
# and passes on the same tree without them. Run by CTest (platform_rooms_conventions).
set -euo pipefail
source=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# A tree of one file per room, each including only what its room may (outside git, so the
# check lists the files with find).
makeTree() {
  rm -rf "$work/tree"
  mkdir -p "$work/tree/tools"
  cp "$source/tools/check-conventions.sh" "$work/tree/tools/"
  cp "$source/.clang-format" "$work/tree/"
  local room
  for room in pc dos host machine terminal script launch; do
    mkdir -p "$work/tree/platform/$room"
    printf '#pragma once\n' >"$work/tree/platform/$room/$room.h"
    printf '#include "platform/%s/%s.h"\n' "$room" "$room" >"$work/tree/platform/$room/$room.cpp"
    printf 'add_library(x STATIC %s.cpp)\n' "$room" >"$work/tree/platform/$room/CMakeLists.txt"
  done
  printf '\n#include <unistd.h>\n\n#include "platform/dos/dos.h"\n' >>"$work/tree/platform/host/host.cpp"
  # A kind of drive is the DOS's host side.
  mkdir -p "$work/tree/platform/dos/fat"
  printf '#include <fcntl.h>\n\n#include "platform/dos/dos.h"\n' >"$work/tree/platform/dos/fat/fat.cpp"
  printf 'add_library(y STATIC fat/fat.cpp)\n' >>"$work/tree/platform/dos/CMakeLists.txt"
}

# Formatted, so that only the planted fault fails.
formatTree() {
  find "$work/tree/platform" \( -name '*.cpp' -o -name '*.h' \) -exec clang-format -i {} +
}

# plant FILE LINE: adds LINE to FILE of a fresh tree.
plant() {
  makeTree
  printf '\n%s\n' "$2" >>"$work/tree/$1"
  formatTree
}

# expect NAME STATUS MESSAGE: runs the check; its exit status and (when failing) a line of
# its output must be as given.
expect() {
  local name=$1 status=$2 message=$3 output got=0
  output=$(cd "$work/tree" && tools/check-conventions.sh --no-build 2>&1) || got=$?
  if [ "$got" -ne "$status" ] || { [ -n "$message" ] && [[ "$output" != *"$message"* ]]; }; then
    echo "FAIL $name: exit $got (wanted $status), output:" >&2
    echo "$output" >&2
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

makeTree
formatTree
expect "every room including only what it may" 0 ""

# file                  planted line                         message
cases=(
  "platform/pc/pc.cpp|#include \"platform/dos/dos.h\"|\"platform/dos/dos.h\" is dos; pc may include only"
  "platform/dos/dos.cpp|#include \"platform/terminal/terminal.h\"|\"platform/terminal/terminal.h\" is terminal; dos may include only"
  "platform/host/host.cpp|#include \"platform/machine/machine.h\"|\"platform/machine/machine.h\" is machine; host may include only"
  "platform/machine/machine.cpp|#include \"platform/launch/launch.h\"|\"platform/launch/launch.h\" is launch; machine may include only"
  "platform/script/script.cpp|#include \"platform/terminal/terminal.h\"|\"platform/terminal/terminal.h\" is terminal; script may include only"
  "platform/pc/pc.cpp|#include <unistd.h>|host header <unistd.h> in pc"
  "platform/dos/dos.cpp|#include <sys/stat.h>|host header <sys/stat.h> in dos"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r file line message <<<"$entry"
  plant "$file" "$line"
  expect "$file: $line" 1 "$message"
done

[ "$failures" -eq 0 ]
