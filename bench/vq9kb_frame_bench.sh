#!/usr/bin/env bash
# vq9kb's frame: start-up and idle CPU (bench/menu_frame_bench.sh).
#   bench/vq9kb_frame_bench.sh [build-dir=build]
exec "$(dirname "$0")/menu_frame_bench.sh" "${1:-}" vq9kb
