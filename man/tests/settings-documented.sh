#!/usr/bin/env bash
# Every VELLICOR_ setting that the suite's own code reads must be described in the
# ENVIRONMENT section of vellicor(7): as a tag of that section's list (the line after .TP).
# A setting read by a program is named in a string literal ("VELLICOR_HOME", in the reader
# and its messages) or, in the install scripts, as $ENV{VELLICOR_...}. Tests, test helpers,
# tools, benchmarks, fuzz targets and examples are not the suite's code and are not searched.
# Usage: settings-documented.sh SOURCE_DIR PAGE
set -uo pipefail
source_dir=$1
page=$2

read_names=$(find "$source_dir" -mindepth 1 \
  \( -name tests -o -name testing -o -name tools -o -name bench -o -name fuzz -o -name examples \
     -o -name 'build*' -o -name '.*' -not -name . \) -prune -o \
  -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.in' -o -name '*.cmake' \) -print0 |
  xargs -0 grep -ohE '"VELLICOR_[A-Z0-9_]+|\$ENV\{VELLICOR_[A-Z0-9_]+' |
  grep -oE 'VELLICOR_[A-Z0-9_]+' | sort -u)
[ -n "$read_names" ] || { echo "no VELLICOR_ setting found in $source_dir" >&2; exit 1; }

# The tags of the ENVIRONMENT section.
described=$(awk '/^\.SH / { inside = ($2 == "ENVIRONMENT"); next }
                 inside && tag { print; tag = 0 }
                 inside && /^\.TP/ { tag = 1 }' "$page" | grep -oE 'VELLICOR_[A-Z0-9_]+' | sort -u)

status=0
for name in $read_names; do
  if ! grep -qx "$name" <<<"$described"; then
    echo "$name is read by the suite but not described in the ENVIRONMENT of $page" >&2
    status=1
  fi
done
exit $status
