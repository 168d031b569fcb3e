#!/usr/bin/env bash
# Builds the suite and starts it in this terminal.
set -euo pipefail
cd "$(dirname "$0")"
tools/ensure-packages.sh
tools/build.sh  # progress on standard error, nothing when up to date
exec build/vq9cl/vq9cl "$@"
