#!/usr/bin/env bash
# Builds the Debian package from an existing build (build/ or $QEL_BUILD_DIR; builds one when
# there is none), checks it with the distribution's own tools, then unpacks it into a
# temporary root and runs it from there: qelc on a few lines and a ready calculation, and qel
# under Xvfb until its main window shows.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build=${QEL_BUILD_DIR:-build}
[ -f "$build/CMakeCache.txt" ] || bash scripts/build.sh
cmake --build "$build" -j"$(nproc)" >/dev/null
build=$(realpath "$build")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

echo "== package"
(cd "$build" && cpack -G DEB -B "$work/out" >/dev/null)
deb=$(ls "$work"/out/*.deb)
echo "$(basename "$deb")"
dpkg-deb --field "$deb" Package Version Architecture Depends Section

echo "== lintian"
# No tag is suppressed: an error or a warning fails the check. Informational tags are shown.
# One pedantic tag stays, image-file-in-usr-lib: the calculation pictures and the icon lie in
# the program folder beside the program, which finds them there as a self-contained folder.
lintian_output=$(lintian --fail-on error,warning --info "$deb" 2>&1) ||
  { echo "$lintian_output"; fail "lintian found errors or warnings"; }
echo "$lintian_output" | grep -v '^running with root privileges' || true
echo "lintian: no errors, no warnings"

echo "== metadata"
root=$work/root
dpkg-deb -x "$deb" "$root"
appstreamcli validate --no-net --pedantic "$root"/usr/share/metainfo/*.metainfo.xml
desktop-file-validate "$root"/usr/share/applications/*.desktop
echo "desktop entry valid"
man_options=$(MANWIDTH=200 man -l "$root/usr/share/man/man1/qelc.1.gz" 2>/dev/null | grep -oE -- '--[a-z][a-z-]*' | sort -u)
help_options=$("$build/program/qelc" --help | sed -n 's/^  \(--[a-z-]*\).*/\1/p' | sort -u)
missing=$(comm -13 <(echo "$man_options") <(echo "$help_options"))
[ -z "$missing" ] || fail "qelc(1) lacks $missing"
echo "qelc(1) shows every option of qelc --help"

echo "== run from the unpacked package"
qelc=$root/usr/bin/qelc
[ "$("$qelc" '2+3*4')" = 14 ] || fail "qelc 2+3*4"
[ "$("$qelc" --angle deg 'sin(30)')" = 0.5 ] || fail "qelc sin(30) in degrees"
[ "$("$qelc" --code 1006 '[1000] [200]')" = 8.841941282883 ] || fail "qelc ready calculation 1006"
"$qelc" --version
home=$work/home
mkdir -p "$home"
HOME=$home XDG_DATA_HOME=$home/.local/share xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
  "$0" & pid=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --name "Калькулятор") || { kill $pid; exit 1; }
  echo "main window shown: $(xdotool getwindowname $window)"
  xdotool windowfocus --sync $window key alt+x
  wait $pid' "$root/usr/bin/qel" || fail "qel did not show its main window"
echo "package check passed"
