#!/usr/bin/env bash
# Each manual page given must format without a single warning, by groff and by man.
set -uo pipefail
status=0
for page in "$@"; do
  for check in "groff -man -ww -z" "man --warnings -l"; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 $check "$page" 2>&1 >/dev/null)
    if [ -n "$warnings" ]; then
      echo "$check $page:" >&2
      echo "$warnings" >&2
      status=1
    fi
  done
done
[ $# -gt 0 ] || { echo "no pages given" >&2; status=1; }
exit $status
