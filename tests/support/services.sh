#!/usr/bin/env bash
# Usage: services.sh CMD...   (run by session.sh, inside its private bus)
# Starts a keyring, an X server with a window manager and compositor, and the
# accessibility bus, runs CMD, then stops them all and exits with CMD's status.
set -euo pipefail
: "${XDG_RUNTIME_DIR:?run via tests/support/session.sh}"
logs=$XDG_RUNTIME_DIR/logs
mkdir -p "$logs"
touch "$logs/started"
if [[ -e /dev/fd/3 ]]; then exec 2>&3 3>&-; fi

pids=()
stop_services() {
  local pid
  # Each service leads its own process group (setsid), so helpers it spawned
  # (e.g. the accessibility bus daemon) go too.
  for pid in "${pids[@]}"; do kill -TERM -- "-$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  # Processes started on the side (with-empty-bus.sh's buses) that outlived
  # whoever started them.
  if [[ -f $logs/stray-pids ]]; then
    while read -r pid; do kill -TERM "$pid" 2>/dev/null || true; done <"$logs/stray-pids"
  fi
}
trap stop_services EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# start NAME CMD...: runs a service in the background, logging to $logs/NAME.log.
start() {
  local name=$1; shift
  setsid "$@" >"$logs/$name.log" 2>&1 &
  pids+=($!)
}

# await NAME CHECK...: polls CHECK until it succeeds; services come up
# asynchronously. Gives up early if the service died, after 10 s otherwise.
await() {
  local name=$1 pid=${pids[-1]}; shift
  local deadline=$((SECONDS + 10))
  until "$@" >/dev/null 2>&1; do
    if ! kill -0 "$pid" 2>/dev/null || ((SECONDS >= deadline)); then
      echo "services: $name failed to start; its log:" >&2
      cat "$logs/$name.log" >&2
      exit 1
    fi
    sleep 0.05
  done
}

has_owner() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner "string:$1" | grep -q 'boolean true'
}

# The keyring is unlocked with a known password so tests never see a prompt.
printf %s pw | setsid gnome-keyring-daemon --foreground --unlock --components=secrets \
  >"$logs/gnome-keyring.log" 2>&1 &
pids+=($!)
await gnome-keyring has_owner org.freedesktop.secrets

# -displayfd lets Xvfb pick a free display, so parallel sessions never clash.
start Xvfb Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$logs/display"
await Xvfb grep -q '^[0-9]\+$' "$logs/display"
DISPLAY=:$(<"$logs/display")
export DISPLAY

# With several sessions starting at once, openbox now and then fails to open a
# display that has only just come up; it exits at once, and a second try works.
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
for attempt in 1 2; do
  start openbox openbox
  deadline=$((SECONDS + 10))
  until wm_ready || ! kill -0 "${pids[-1]}" 2>/dev/null || ((SECONDS >= deadline)); do sleep 0.05; done
  wm_ready && break
  unset 'pids[-1]'
done
await openbox wm_ready
start xcompmgr xcompmgr

start at-spi /usr/libexec/at-spi-bus-launcher --launch-immediately
await at-spi has_owner org.a11y.Bus

# A notification daemon that records every call (python3-dbusmock; the first
# python3 on PATH may lack the module).
start notifications /usr/bin/python3 -m dbusmock --template notification_daemon \
  -p '{"capabilities": "body actions"}' -l "$logs/notification-calls.log"
await notifications has_owner org.freedesktop.Notifications

# Bus-activated services must find the display too.
dbus-update-activation-environment DISPLAY >/dev/null 2>&1 || true
export PAWLET_TEST_SERVICES=1

status=0
"$@" || status=$?
exit "$status"
