#!/usr/bin/env bash
# The FAT image reader's fuzz target: tools/fuzz.sh fat_image [seconds=300] [jobs=1].
exec "$(dirname "$0")/fuzz.sh" fat_image "$@"
