#!/usr/bin/env bash
# Seeds for the script reader: every script of the test suite, and waits at and past the
# longest (a day), whose sums once overflowed the clock.
set -euo pipefail
out=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
find "$root" -path "$root/build*" -prune -o -name '*.script' -print | while read -r f; do
  cp "$f" "$out/seed-$(echo "$f" | md5sum | cut -c1-8)-$(basename "$f")"
done
printf 'wait 1573040\nsnap\nwait 1573041\n' >"$out/seed-wait-a-day"
printf 'wait 111111147\nsnap\n' >"$out/seed-wait-overflow"
printf 'wait 999999999s\nwait 86400s\nend\n' >"$out/seed-wait-seconds"
