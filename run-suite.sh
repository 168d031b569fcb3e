#!/usr/bin/env bash
# Builds the suite, installs it into the build folder (which links its programs into the
# vqhome folder of drive C:, where the hand-overs and vq910's Tools find them) and starts
# the main shell vq910 in this terminal, in the folder it was started from (so that a name
# typed in vq910, "View A File notes.txt", is the caller's file).
set -euo pipefail
caller=$PWD
cd "$(dirname "$0")"
tools/ensure-packages.sh
tools/build.sh  # progress on standard error, nothing when up to date
build="${VELLICOR_BUILD_DIR:-build}"
case "$build" in /*) suite="$build/suite" ;; *) suite="$PWD/$build/suite" ;; esac
cmake --install "$build" --prefix "$suite" >/dev/null
cd "$caller"
exec "$suite/bin/vq910" "$@"
