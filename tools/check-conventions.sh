#!/usr/bin/env bash
# The conventions a machine can check (docs/CONTRIBUTING.md says why each holds):
#   1. every C++ file is formatted as .clang-format says (clang-format --dry-run --Werror);
#   2. host headers appear only in the rooms of platform/ that talk to the host;
#   3. no layer (a top folder, or a room of platform/) includes a higher one, and production
#      code never includes testing/;
#   4. every .cpp is listed, by its path, in a CMakeLists.txt (sources are listed, not globbed);
#   5. the suite builds with warnings as errors (tools/build.sh --preset werror).
#
#   tools/check-conventions.sh [--no-build] [--changed BASE] [extra cmake options...]
#
# --no-build skips 5; --changed BASE formats only the files changed since the git commit
# BASE (checks 2-4 always look at every file). Exit code 1 when any check fails.
set -euo pipefail
cd "$(dirname "$0")/.."

build=1
base=""
while [ $# -gt 0 ]; do
  case "$1" in
    --no-build) build=0; shift ;;
    --changed) base="$2"; shift 2 ;;
    *) break ;;
  esac
done

# --- the data: layers, bottom up, and what each may include -------------------------------
# layer      folders ("*": every other top folder with C++ in it: a program, examples);
#            platform/ is divided into rooms, each a layer of its own
# host       "host": its files may include host headers; "-": they may not
# may include (layers; "self": its own folder)
layers=(
  "pc        platform/pc        -     self"
  "dos       platform/dos       -     self pc"
  "host      platform/host      host  self dos pc"
  "machine   platform/machine   host  self host dos pc"
  "terminal  platform/terminal  host  self machine host dos pc"
  "script    platform/script    host  self machine host dos pc"
  "launch    platform/launch    host  self terminal script machine host dos pc"
  "console   console            -     self machine host dos pc"
  "toolkit   toolkit            -     self console machine host dos pc"
  "testing   testing            -     -"
  "program   *                  -     self toolkit console launch machine host dos pc"
)
# Folders of a host-free room whose files may include host headers all the same: the DOS's
# kinds of drive, which are its host side (extended regular expression on the path).
hostKinds='^platform/dos/(host_folder|fat)/'
# Files the host-header and layering rules do not apply to: tests, test support,
# benchmarks, fuzz targets, tools (extended regular expressions on the path).
exempt='(^|/)tests/|^testing/|^bench/|(^|/)fuzz/|^tools/|^cmake/'
# Host headers (extended regular expressions on what is inside <...>): C and POSIX headers
# (the C++ code uses the <cxxx> forms), curses, and the C++ headers that reach the host.
hostHeaders='\.h$|^sys/|^(n?curses|ncursesw)|^(filesystem|fstream|thread|chrono|ctime|csignal)$'
# .cpp files that no CMakeLists.txt needs to name.
unlistedOk='(^|/)main\.cpp$|/fixtures/'

failed=0
fail() {
  echo "check-conventions: $*" >&2
  failed=1
}

# The C++ files of the tree, new ones not yet added included (build folders are ignored).
sourceFiles() {
  git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' 2>/dev/null ||
    find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print | sed 's#^\./##'
}

folderOf() {  # a path -> its top folder, or its room for a path in platform/
  local path=$1 rest
  if [[ "$path" == platform/*/* ]]; then
    rest=${path#platform/}
    echo "platform/${rest%%/*}"
  elif [[ "$path" == */* ]]; then
    echo "${path%%/*}"
  else
    echo .
  fi
}

layerOf() {  # top folder or room -> layer
  local top=$1 entry name folders
  for entry in "${layers[@]}"; do
    read -r name folders _ _ <<<"$entry"
    [ "$folders" = "$top" ] && { echo "$name"; return; }
  done
  echo program
}

allowedBy() {  # layer -> what it may include
  local layer=$1 entry name folders host allowed
  for entry in "${layers[@]}"; do
    read -r name folders host allowed <<<"$entry"
    [ "$name" = "$layer" ] && { echo "$allowed"; return; }
  done
}

mayUseHost() {  # layer -> true when its files may include host headers
  local layer=$1 entry name folders host
  for entry in "${layers[@]}"; do
    read -r name folders host _ <<<"$entry"
    [ "$name" = "$layer" ] && { [ "$host" = host ]; return; }
  done
  return 1
}

# --- 1. format --------------------------------------------------------------------------
if [ -n "$base" ]; then
  mapfile -t formatFiles < <(git diff --name-only --diff-filter=d "$base" -- '*.cpp' '*.h')
else
  mapfile -t formatFiles < <(sourceFiles)
fi
if [ "${#formatFiles[@]}" -gt 0 ]; then
  if ! clang-format --dry-run --Werror "${formatFiles[@]}"; then
    fail "format: run clang-format -i on the files above"
  fi
fi

# --- 2 and 3. host headers and layers -----------------------------------------------------
while IFS= read -r file; do
  [[ "$file" =~ $exempt ]] && continue
  top=$(folderOf "$file")
  layer=$(layerOf "$top")
  allowed=" $(allowedBy "$layer") "
  hostOk=0
  mayUseHost "$layer" && hostOk=1
  [[ "$file" =~ $hostKinds ]] && hostOk=1
  while IFS= read -r line; do
    number=${line%%:*}
    text=${line#*:}
    if [[ "$text" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<([^>]+)\> ]]; then
      header=${BASH_REMATCH[1]}
      if [ "$hostOk" -eq 0 ] && [[ "$header" =~ $hostHeaders ]]; then
        fail "$file:$number: host header <$header> in $layer (only the host rooms of platform/ talk to the host)"
      fi
    elif [[ "$text" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]]; then
      header=${BASH_REMATCH[1]}
      [[ "$header" == */* ]] || continue  # beside the file: its own folder
      target=$(folderOf "$header")
      [ "$target" = "$top" ] && [[ "$allowed" == *" self "* ]] && continue
      targetLayer=$(layerOf "$target")
      if [[ "$allowed" != *" $targetLayer "* ]] || [ "$targetLayer" = program ]; then
        fail "$file:$number: \"$header\" is $targetLayer; $layer may include only:$allowed"
      fi
    fi
  done < <(grep -n '^[[:space:]]*#[[:space:]]*include' "$file" || true)
done < <(sourceFiles)

# --- 4. sources listed --------------------------------------------------------------------
# Each .cpp must be named, by a path that leads to it, in a CMakeLists.txt: a name relative
# to that file's folder, or under ${CMAKE_CURRENT_SOURCE_DIR} or ${PROJECT_SOURCE_DIR}.
# (Program tables such as fuzz/targets.txt name their sources by rule and are read here too.)
unlisted=$(sourceFiles | python3 -c '
import os, re, subprocess, sys
try:
    lists = subprocess.run(["git", "ls-files", "--cached", "--others", "--exclude-standard",
                            "--", "CMakeLists.txt", "*/CMakeLists.txt"], check=True,
                           capture_output=True, text=True).stdout.split()
except (OSError, subprocess.CalledProcessError):
    lists = [os.path.join(d, "CMakeLists.txt").removeprefix("./") for d, _, f in os.walk(".")
             if "CMakeLists.txt" in f and not d.startswith("./build")]
named = set()
for cmake in lists:
    folder = os.path.dirname(cmake)
    text = re.sub(r"#.*", "", open(cmake, encoding="utf-8").read())
    for token in re.findall(r"[${}A-Za-z0-9_./-]+\.cpp\b", text):
        token = token.replace("${CMAKE_CURRENT_SOURCE_DIR}/", "")
        if token.startswith("${PROJECT_SOURCE_DIR}/"):
            path = token[len("${PROJECT_SOURCE_DIR}/"):]
        else:
            path = os.path.join(folder, token)
        named.add(os.path.normpath(path))
# The fuzz targets are fuzz/NAME_fuzzer.cpp, one per line of fuzz/targets.txt.
if os.path.exists("fuzz/targets.txt"):
    for line in open("fuzz/targets.txt", encoding="utf-8"):
        if line.strip() and not line.startswith("#"):
            named.add(os.path.join("fuzz", line.split()[0] + "_fuzzer.cpp"))
for file in sys.stdin.read().split():
    if file.endswith(".cpp") and not re.search(sys.argv[1], file) and file not in named:
        print(file)
' "$unlistedOk")
for file in $unlisted; do
  fail "$file is in no CMakeLists.txt: list it, by its path, in its folder's SOURCES or TESTS"
done

if [ "$failed" -ne 0 ]; then
  echo "check-conventions: failed (docs/CONTRIBUTING.md)" >&2
  exit 1
fi

# --- 5. warnings as errors ----------------------------------------------------------------
if [ "$build" -eq 1 ]; then
  tools/build.sh --preset werror "$@"
fi
