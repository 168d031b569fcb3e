#!/usr/bin/env bash
# The archive walk's fuzz target: tools/fuzz.sh vq9av_walk [seconds=300] [jobs=1].
exec "$(dirname "$0")/fuzz.sh" vq9av_walk "$@"
