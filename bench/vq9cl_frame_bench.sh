#!/usr/bin/env bash
# vq9cl's frame: start-up and idle CPU (bench/menu_frame_bench.sh).
#   bench/vq9cl_frame_bench.sh [build-dir=build]
exec "$(dirname "$0")/menu_frame_bench.sh" "${1:-}" vq9cl
