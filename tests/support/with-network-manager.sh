#!/usr/bin/env bash
# Usage: tests/support/with-network-manager.sh CMD...
# Runs CMD with a private system bus that holds a stand-in NetworkManager
# (python3-dbusmock), starting out disconnected. CMD changes its state with
#   dbus-send --system --dest=org.freedesktop.NetworkManager /org/freedesktop/NetworkManager \
#     org.freedesktop.DBus.Mock.SetGlobalConnectionState uint32:70   (and SetConnectivity uint32:4)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

{ read -r address; read -r bus; } < <(
  dbus-daemon --config-file="$here/empty-bus.conf" --fork --print-address=1 --print-pid=1)
if [[ -n ${XDG_RUNTIME_DIR:-} && -d $XDG_RUNTIME_DIR/logs ]]; then
  echo "$bus" >>"$XDG_RUNTIME_DIR/logs/stray-pids"
fi
export DBUS_SYSTEM_BUS_ADDRESS=$address

# NM_STATE_DISCONNECTED = 20, NM_CONNECTIVITY_NONE = 1
setsid /usr/bin/python3 -m dbusmock --system --template networkmanager \
  -p '{"State": 20, "Connectivity": 1}' >/dev/null 2>&1 &
mock=$!
if [[ -n ${XDG_RUNTIME_DIR:-} && -d $XDG_RUNTIME_DIR/logs ]]; then
  echo "$mock" >>"$XDG_RUNTIME_DIR/logs/stray-pids"
fi
trap 'kill "$mock" "$bus" 2>/dev/null || true' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
for _ in $(seq 200); do
  dbus-send --system --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.freedesktop.NetworkManager 2>/dev/null |
    grep -q 'boolean true' && break
  sleep 0.05
done

status=0
"$@" || status=$?
exit "$status"
