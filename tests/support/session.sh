#!/usr/bin/env bash
# Usage: tests/support/session.sh CMD...
# Runs CMD in a throwaway home with its own session bus and the services of
# services.sh, so nothing leaks in from (or out to) the developer's desktop.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

root=$(mktemp -d "${TMPDIR:-/tmp}/pawlet-session.XXXXXX")
trap 'rm -rf "$root"' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

export HOME=$root/home
export XDG_DATA_HOME=$root/data
export XDG_CONFIG_HOME=$root/config
export XDG_CACHE_HOME=$root/cache
export XDG_STATE_HOME=$root/state
export XDG_RUNTIME_DIR=$root/runtime
export TMPDIR=$root/tmp # temp files of tests vanish with the rest
mkdir -p "$HOME" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" \
  "$XDG_STATE_HOME" "$XDG_RUNTIME_DIR" "$TMPDIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset DBUS_SESSION_BUS_ADDRESS DISPLAY WAYLAND_DISPLAY XDG_SESSION_TYPE \
  XAUTHORITY AT_SPI_BUS_ADDRESS GNOME_KEYRING_CONTROL SESSION_MANAGER

# The bus daemon's own chatter (as root: a harmless fd-limit warning) goes to
# a log; services.sh puts CMD's stderr back on ours, handed over as fd 3.
mkdir "$XDG_RUNTIME_DIR/logs"
status=0
dbus-run-session -- "$here/services.sh" "$@" 3>&2 2>"$XDG_RUNTIME_DIR/logs/dbus.log" || status=$?
if [[ ! -e $XDG_RUNTIME_DIR/logs/started ]]; then
  echo "session: the session bus failed to start; its log:" >&2
  cat "$XDG_RUNTIME_DIR/logs/dbus.log" >&2
fi
exit "$status"
