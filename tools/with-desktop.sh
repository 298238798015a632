#!/usr/bin/env bash
# Runs a command on a private X server with a window manager, as a player's
# desktop has one (full screen and focus need it). Used by ./check.
set -euo pipefail
if [ -z "${SEEKWISE_INSIDE_XVFB:-}" ]; then
  export SEEKWISE_INSIDE_XVFB=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$0" "$@"
fi
openbox >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null || true' EXIT
sleep 0.5
"$@"
