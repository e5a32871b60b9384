#!/usr/bin/env bash
# Usage: tests/support/with-empty-bus.sh CMD...
# Runs CMD on a private session bus that can auto-start nothing, to see how
# code behaves when no Secret Service (or any other service) exists.
# With PAWLET_A11Y_BUS set to an accessibility bus address, that bus alone is
# offered on the private bus too (as org.a11y.Bus), so an end-to-end test still
# reaches CMD's controls, as on a desktop with accessibility but no keyring.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# --fork returns once the bus is ready and prints its address, then its pid.
{ read -r address; read -r pid; } < <(
  dbus-daemon --config-file="$here/empty-bus.conf" --fork --print-address=1 --print-pid=1)
# The forked bus leaves this script's process group, so a test that kills us
# with SIGKILL (no trap runs) would leave it behind: the session that ends
# around us stops every bus listed here as well.
if [[ -n ${XDG_RUNTIME_DIR:-} && -d $XDG_RUNTIME_DIR/logs ]]; then
  echo "$pid" >>"$XDG_RUNTIME_DIR/logs/stray-pids"
fi
trap 'kill "$pid" 2>/dev/null || true' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

if [[ -n ${PAWLET_A11Y_BUS:-} ]]; then
  # In this script's process group: a test that kills the group ends it too.
  DBUS_SESSION_BUS_ADDRESS=$address /usr/bin/python3 -m dbusmock -t "$here/a11y_bus_template.py" \
    -p "{\"address\": \"$PAWLET_A11Y_BUS\"}" >/dev/null 2>&1 &
  mock=$!
  trap 'kill "$pid" "$mock" 2>/dev/null || true' EXIT
  stand_in_ready() {
    local reply
    reply=$(DBUS_SESSION_BUS_ADDRESS=$address dbus-send --session --print-reply --dest=org.freedesktop.DBus \
      /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null) || true
    [[ $reply == *"boolean true"* ]]
  }
  deadline=$((SECONDS + 10))
  until stand_in_ready; do
    if ! kill -0 "$mock" 2>/dev/null || ((SECONDS >= deadline)); then
      echo "with-empty-bus: the accessibility bus stand-in did not start" >&2
      exit 1
    fi
    sleep 0.05
  done
  unset PAWLET_A11Y_BUS
fi

status=0
DBUS_SESSION_BUS_ADDRESS=$address "$@" || status=$?
exit "$status"
