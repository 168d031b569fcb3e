#!/usr/bin/env bash
# Builds the Debian package from the build folder (cpack -G DEB) into a scratch folder and
# checks its contents with dpkg-deb: every installed program, its manual page, vellicor(7),
# the README, the copyright file, the changelog and the desktop entry, all under /usr;
# the desktop entry valid and lintian without errors.
#   package_contents_test.sh BUILD_DIR WORK_DIR PROGRAM...
set -euo pipefail
build=$1 work=$2
shift 2
rm -rf "$work"
mkdir -p "$work/home"
# Whoever builds the package keeps their vqhome as it was.
HOME="$work/home" XDG_DATA_HOME="" VELLICOR_HOME="" \
  cpack -G DEB -B "$work" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; exit 1; }
deb=$(ls "$work"/vellicor_*.deb)
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
status=0
expect() {
  grep -qx "$1" <<<"$contents" || { echo "missing from the package: $1" >&2; status=1; }
}
for program in "$@"; do
  expect "./usr/bin/$program"
  expect "./usr/share/man/man1/$program.1.gz"
done
expect ./usr/share/man/man7/vellicor.7.gz
expect ./usr/share/doc/vellicor/README.md
expect ./usr/share/doc/vellicor/copyright
expect ./usr/share/doc/vellicor/changelog.gz
expect ./usr/share/applications/vellicor.desktop
# The desktop entry is valid, and lintian finds no error in the package. The default
# maintainer address is a placeholder (a release names a real one): its two tags are
# expected then and left out.
mkdir -p "$work/unpacked"
dpkg-deb -x "$deb" "$work/unpacked"
desktop-file-validate "$work/unpacked/usr/share/applications/vellicor.desktop" ||
  { echo "the desktop entry is not valid" >&2; status=1; }
maintainer=$(dpkg-deb -f "$deb" Maintainer)
suppressed=()
[[ "$maintainer" == *@localhost\> ]] &&
  suppressed=(--suppress-tags bogus-mail-host,bogus-mail-host-in-debian-changelog)
lintian_out=$(lintian --tag-display-limit 0 "${suppressed[@]}" "$deb" 2>&1 | grep -v 'root privileges' || true)
if grep -q '^E:' <<<"$lintian_out"; then
  echo "lintian reports errors:" >&2
  echo "$lintian_out" >&2
  status=1
fi
[ -z "$lintian_out" ] || echo "$lintian_out"
if grep -v '^\./usr/' <<<"$contents" | grep -q .; then
  echo "outside /usr:" >&2
  grep -v '^\./usr/' <<<"$contents" >&2
  status=1
fi
[ -z "$(ls -A "$work/home")" ] || { echo "the package build touched HOME" >&2; status=1; }
dpkg-deb -f "$deb" Package Version Depends
exit $status
