#!/usr/bin/env bash
# vq9wc's frame: start-up and idle CPU (bench/menu_frame_bench.sh).
#   bench/vq9wc_frame_bench.sh [build-dir=build]
exec "$(dirname "$0")/menu_frame_bench.sh" "${1:-}" vq9wc
