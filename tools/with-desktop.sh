#!/usr/bin/env bash
# Runs a command on a private X server with a window manager, as a player's
# desktop has one (full screen and focus need it). Used by ./check, whose
# whole run shares one; with --own the command gets a server of its own even
# inside that, so end-to-end tests can run side by side without taking each
# other's focus or seeing each other's windows.
set -euo pipefail
own=""
if [ "${1:-}" = "--own" ]; then
  own=1
  shift
fi
if [ -n "${SEEKWISE_INSIDE_XVFB:-}" ] && [ -z "$own" ]; then
  exec "$@"
fi
export SEEKWISE_INSIDE_XVFB=1

scratch=$(mktemp -d)
server=""
wm=""
cleanup() {
  set +e
  [ -n "$wm" ] && kill "$wm" 2>/dev/null
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -rf "$scratch"
  return 0
}
trap cleanup EXIT
trap 'exit 143' TERM INT

# Tries a check every 50 ms until it holds, the process PID has ended or
# SECONDS have passed: wait_for SECONDS PID CHECK...
wait_for() {
  local tries=$(($1 * 20)) pid=$2
  shift 2
  for _ in $(seq "$tries"); do
    "$@" && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}

# The server picks a free display itself and writes its number once it
# accepts connections: no race between servers starting at the same time.
# Servers starting in the same instant can still both try one number, and
# the loser ends at once: try again a few times before giving up.
for attempt in 1 2 3 4 5; do
  : >"$scratch/display"
  Xvfb -displayfd 3 -screen 0 "${SEEKWISE_DESKTOP_SIZE:-1280x1024}x24" -nolisten tcp 3>"$scratch/display" 2>"$scratch/log" &
  server=$!
  wait_for 10 "$server" test -s "$scratch/display" && break
  # The loser of a race has ended already: kill finds nothing, and under
  # set -e a bare kill would end this script there, silently.
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  server=""
  if [ "$attempt" = 5 ]; then
    echo "with-desktop: the X server did not start:" >&2
    cat "$scratch/log" >&2
    exit 1
  fi
  sleep "0.$((RANDOM % 5 + 1))"
done
export DISPLAY=":$(head -n1 "$scratch/display")"
# No session bus here: without an address SDL's video start asks D-Bus to
# launch one and can wait on it for ever. A bus that cannot be reached fails
# at once, and SDL goes on without it.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$scratch/no-session-bus"
openbox >/dev/null 2>&1 &
wm=$!
# A window mapped before the window manager has taken the screen can be left
# unmanaged: wait until it announces itself (on a busy machine that takes
# seconds, not the half second it takes on a quiet one).
announced() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
wait_for 20 "$wm" announced || true
# Announced is not yet ready: a window asked for in the manager's first
# moments can be dropped, never mapped, and SDL waits for ever for its window
# to appear. Show a probe window until one is mapped.
probe_mapped() { xdotool search --onlyvisible --classname seekwise-desktop-probe >/dev/null 2>&1; }
for _ in 1 2 3 4 5; do
  xmessage -name seekwise-desktop-probe -timeout 30 ready >/dev/null 2>&1 &
  probe=$!
  mapped=""
  wait_for 5 "$probe" probe_mapped && mapped=1
  kill "$probe" 2>/dev/null || true
  wait "$probe" 2>/dev/null || true
  [ -n "$mapped" ] && break
done
status=0
"$@" || status=$?
exit "$status"
