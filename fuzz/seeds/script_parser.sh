#!/usr/bin/env bash
# Seeds for the script reader: every script of the test suite.
set -euo pipefail
out=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
find "$root" -path "$root/build*" -prune -o -name '*.script' -print | while read -r f; do
  cp "$f" "$out/seed-$(echo "$f" | md5sum | cut -c1-8)-$(basename "$f")"
done
