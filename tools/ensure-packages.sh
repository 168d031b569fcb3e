#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, when any is missing.
# As root it installs them; otherwise it prints the apt-get line to run and stops.
set -euo pipefail

packages=(g++ cmake ninja-build pkg-config libncurses-dev ncurses-term libgtest-dev libgmock-dev
          libbenchmark-dev tmux mtools libhowardhinnant-date-dev tzdata)
[ "${1:-}" = "--tests" ] && packages+=(zip unzip python3 fpc-source clang-format dosfstools groff-base man-db dpkg-dev
                                             clang libclang-rt-dev lintian desktop-file-utils bsdextrautils)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing Debian packages. Install them with:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
echo "Installing ${missing[*]} ..." >&2
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq >&2
apt-get install -y -qq "${missing[@]}" >&2
