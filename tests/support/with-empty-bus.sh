#!/usr/bin/env bash
# Usage: tests/support/with-empty-bus.sh CMD...
# Runs CMD on a private session bus that can auto-start nothing, to see how
# code behaves when no Secret Service (or any other service) exists.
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

status=0
DBUS_SESSION_BUS_ADDRESS=$address "$@" || status=$?
exit "$status"
