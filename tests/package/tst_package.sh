#!/usr/bin/env bash
# Usage: tst_package.sh BUILD_DIR APP_ID QMLIMPORTSCANNER QML_DIR SOURCE_DIR
# (run by ctest inside tests/support/session.sh, as root)
# The .deb as a user gets it: built from the finished build folder, its files at
# the standard paths, every QML module it loads among its dependencies; installed
# with dpkg and apt, /usr/bin/pawlet starts and shows its window, ends on
# request, and the package is removed again.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$1 app_id=$2 scanner=$3 qml_dir=$4 sources=$5

skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*" >&2; exit 1; }
installed() { [[ $(dpkg-query -W -f='${db:Status-Status}' pawlet 2>/dev/null) == installed ]]; }

[[ -n ${PAWLET_TEST_SERVICES:-} ]] || fail "run inside tests/support/session.sh"
((EUID == 0)) || skip "installing a package needs root (CI runs the tests as root)"
! installed || skip "a pawlet package is already installed on this machine; the test leaves it alone"
[[ ! -e /usr/bin/pawlet ]] || skip "/usr/bin/pawlet exists outside any package; the test leaves it alone"

work=$(mktemp -d "${TMPDIR:-/tmp}/package.XXXXXX")
pid=
cleanup() {
  if [[ -n $pid ]]; then kill -KILL "$pid" 2>/dev/null || true; fi
  if installed; then dpkg --purge pawlet >"$work/purge.log" 2>&1 || cat "$work/purge.log" >&2; fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# The build folder is already built (scripts/test builds first): cpack only
# installs it into a staging tree, strips the binary and reads its libraries.
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack could not build the package"; }
debs=("$work"/pawlet_*.deb)
deb=${debs[0]}
[[ -f $deb ]] || fail "cpack made no pawlet_*.deb"

echo "== files at the standard paths"
listing=$(dpkg-deb -c "$deb" | awk '{print $6}')
expected=(./usr/bin/pawlet
  "./usr/share/applications/$app_id.desktop"
  "./usr/share/metainfo/$app_id.metainfo.xml"
  "./usr/share/icons/hicolor/scalable/apps/$app_id.svg")
for size in 16 22 24 32 48 64 128 256; do
  expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
for path in "${expected[@]}"; do
  grep -qxF "$path" <<<"$listing" || fail "the package lacks $path; it has:"$'\n'"$listing"
done
# Nothing from the build leaks in (static libraries, headers, test programs).
stray=$(grep -vE '^\./(usr/)?$|^\./usr/(bin|share)/' <<<"$listing" || true)
[[ -z $stray ]] || fail "files outside /usr/bin and /usr/share:"$'\n'"$stray"

echo "== dependencies"
depends=$(dpkg-deb -f "$deb" Depends)
grep -q 'libqt6core6' <<<"$depends" || fail "no library dependencies (dpkg-shlibdeps did not run): $depends"
python3 "$here/qml_runtime_deps.py" "$scanner" "$qml_dir" "$sources" "$depends"

echo "== install"
# dpkg leaves the package unconfigured if a dependency is missing; apt then fetches it.
dpkg -i "$deb" >"$work/dpkg.log" 2>&1 || true
DEBIAN_FRONTEND=noninteractive apt-get -f install -y -qq >"$work/apt.log" 2>&1 ||
  { cat "$work/dpkg.log" "$work/apt.log" >&2; fail "apt-get -f install failed"; }
installed || { cat "$work/dpkg.log" "$work/apt.log" >&2; fail "the package is not installed"; }

echo "== start /usr/bin/pawlet"
mkdir "$work/home"
HOME=$work/home QT_QPA_PLATFORM=xcb /usr/bin/pawlet >"$work/pawlet.out" 2>"$work/pawlet.err" &
pid=$!
window_of() {
  local w
  for w in $(xdotool search --onlyvisible --name . 2>/dev/null); do
    [[ $(xprop -id "$w" _NET_WM_PID 2>/dev/null) == *" = $1" ]] && { echo "$w"; return; }
  done
}
window=
deadline=$((SECONDS + 30))
until window=$(window_of "$pid") && [[ -n $window ]]; do
  kill -0 "$pid" 2>/dev/null || { cat "$work/pawlet.err" >&2; fail "pawlet ended before showing a window"; }
  ((SECONDS < deadline)) || { cat "$work/pawlet.err" >&2; fail "no window of pawlet mapped within 30 s"; }
  sleep 0.1
done
echo "window $window mapped"

# Docks and task switchers tie the window to the desktop entry by its class.
entry_class=$(sed -n 's/^StartupWMClass=//p' "/usr/share/applications/$app_id.desktop")
window_class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*= "[^"]*", "\([^"]*\)"/\1/p')
[[ $window_class == "$entry_class" ]] ||
  fail "the window's class is '$window_class' but the desktop entry says StartupWMClass=$entry_class"
xprop -id "$window" -len 4 _NET_WM_ICON | grep -q '= ' || fail "the window has no icon"

echo "== quit"
kill -TERM "$pid"
( sleep 20; kill -KILL "$pid" 2>/dev/null ) &
watchdog=$!
status=0
wait "$pid" || status=$?
pid=
kill "$watchdog" 2>/dev/null || true
((status != 137)) || fail "pawlet did not end within 20 s of SIGTERM"

echo "== remove"
dpkg --purge pawlet >"$work/purge.log" 2>&1 || { cat "$work/purge.log" >&2; fail "dpkg --purge failed"; }
! installed || fail "the package is still installed after dpkg --purge"
[[ ! -e /usr/bin/pawlet && ! -e /usr/share/applications/$app_id.desktop ]] ||
  fail "files left behind after removal"
echo "package built, installed, started, quit and removed"
