#!/usr/bin/env bash
# After a test session, no process the harness started is left: not its
# services, and not a bus of with-empty-bus.sh whose script was killed
# outright (SIGKILL, as a test's clean-up or a ctest time-out does).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

harness='dbus-daemon|dbus-run-session|Xvfb|openbox|xcompmgr|gnome-keyring-daemon|at-spi-bus-launcher|at-spi2-registryd|dbusmock'
# comm compares lines as text, so the list is sorted as text too.
snapshot() { pgrep -f "$harness" | sort || true; }

before=$(snapshot)
"$here/session.sh" bash -c '
  "$1/with-empty-bus.sh" sleep 60 &
  script=$!
  # Wait until the bus is up, then kill its script without a chance to clean up.
  until [[ -s $XDG_RUNTIME_DIR/logs/stray-pids ]]; do sleep 0.05; done
  kill -KILL "$script"
  kill -0 "$(<"$XDG_RUNTIME_DIR/logs/stray-pids")"  # the bus outlived its script
' _ "$here"

# Killed processes may take a moment to be gone.
for _ in $(seq 50); do
  left=$(comm -13 <(echo "$before") <(snapshot))
  [[ -z $left ]] && break
  sleep 0.1
done
if [[ -n $left ]]; then
  echo "left running after the session:" >&2
  for pid in $left; do ps -o pid=,args= -p "$pid" >&2 || true; done
  exit 1
fi
echo "no harness process left"
