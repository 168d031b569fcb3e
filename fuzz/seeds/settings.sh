#!/usr/bin/env bash
# Seeds for the settings reader: one line a setting, in the order of the target's names
# (VELLICOR_DRIVES, VELLICOR_HOME, VELLICOR_LPT1, VELLICOR_LPT1_CHARSET, VELLICOR_SOUND,
# VELLICOR_VIDTYPE, COMSPEC, VELLICOR_SCRIPT, VELLICOR_SCRIPT_OUT, VELLICOR_CLOCK, HOME,
# XDG_DATA_HOME, VELLICOR_KEYBOARD_HOST, VELLICOR_TEXT_CHARSET, DISPLAY, WAYLAND_DISPLAY),
# with the values the settings tests use.
set -euo pipefail
out=$1
printf 'D=/tmp;E=/\n/tmp/vellicor-home\n|lpr -P office\ncp437\noff\n3\nC:\\COMMAND.COM\n-\n/tmp/out\n1992-01-01 09:00:00\n/root\n/xdg\nauto\ncp437\n:0\n\n' > "$out/seed-1"
printf 'A=/tmp/disk.img;Q=/nowhere\nrelative\nLPT1.PRN\nutf8\non\n9\n\n\n\n2024-02-30 25:61:61\n\n\nmaybe\nlatin1\n\nwayland-0\n' > "$out/seed-2"
printf 'D=\nE\n\n\n\n\n\n\n\n\n\n\n' > "$out/seed-3"
printf 'D=/tmp;D=/tmp;;=;Z=/\n' > "$out/seed-4"
