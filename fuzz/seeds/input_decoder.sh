#!/usr/bin/env bash
# Seeds for the input decoder, from its tests' cases: Esc alone and with keys, unknown
# sequences, SGR and X10 mouse reports (0xFF 3 and 0xFF 4: the report key codes), a pause
# (0xFE), a key code (0xFF 0: Up), UTF-8 letters and Ctrl+C.
set -euo pipefail
out=$1
i=0
seed() { printf "$1" > "$out/seed-$((i += 1))"; }
seed '\x1b'
seed '\x1b\xfe\x1b'
seed '\x1bx'
seed '\x1b,'
seed '\x1bO'
seed '\x1b[99zq'
seed '\x1bOxq'
seed '\x1b\xff\x00'
seed '\x1b\r'
seed '\xff\x030;10;5M\xff\x030;10;5m'
seed '\xff\x0332;12;7M\xff\x032;1;1M\xfe'
seed '\xff\x04 !!\xff\x04#!!'
seed '\xff\x02\xff\x05a\x03'
seed 'a\xc3\xa9\xe2\x94\x80\xf0\x9f\x98\x80'
