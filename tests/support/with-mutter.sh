#!/usr/bin/env bash
# Usage: tests/support/with-mutter.sh CMD...
# Runs CMD in a headless GNOME Wayland session (mutter with XWayland) inside
# the test session: WAYLAND_DISPLAY, DISPLAY (XWayland), its XAUTHORITY and
# XDG_SESSION_TYPE=wayland are set for CMD, as on a real GNOME desktop.
set -euo pipefail
: "${XDG_RUNTIME_DIR:?run inside tests/support/session.sh}"
logs=$XDG_RUNTIME_DIR/logs
mkdir -p "$logs"
name=pawlet-mutter-$$
log=$logs/mutter-$$.log

mutter --headless --wayland --virtual-monitor 1280x800 --wayland-display="$name" >"$log" 2>&1 &
pid=$!
echo "$pid" >>"$logs/stray-pids"
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

display=
for _ in $(seq 200); do
  display=$(sed -n 's/.*Using public X11 display \(:[0-9]\+\).*/\1/p' "$log" | head -1)
  [[ -n $display && -S $XDG_RUNTIME_DIR/$name ]] && break
  kill -0 "$pid" 2>/dev/null || { cat "$log" >&2; exit 1; }
  sleep 0.05
done
[[ -n $display ]] || { echo "with-mutter: mutter did not start XWayland" >&2; cat "$log" >&2; exit 1; }
auth=$(ls -t "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* 2>/dev/null | head -1)

status=0
DISPLAY=$display XAUTHORITY=$auth WAYLAND_DISPLAY=$name XDG_SESSION_TYPE=wayland "$@" || status=$?
exit "$status"
