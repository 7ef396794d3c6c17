#!/usr/bin/env bash
# Runs a command on a private Xvfb server. The server picks a free display
# itself and writes its number to a file (-displayfd), so tests started side by
# side never race for one display; the written number is the sign that it is
# ready (a ready signal that arrives before the starting shell waits for it
# would leave that shell waiting for good). -noreset: by default the server
# resets when its last client leaves, and a program started right after an
# earlier one exited could find no display during the reset.
# Usage: with_xvfb.sh "<server arguments>" command [arguments...]
# VEXO_XVFB_WM=openbox runs the command under a window manager (title bars and
# frames as a user's desktop has them); the command starts once the manager
# announces itself on the root window.
# Exits 77 (skip) when Xvfb is not installed, and with VEXO_XVFB_START_FAILURE
# (default 1) when the server does not start: a caller that would skip then
# sets 77 instead of starting a server once only to see whether one starts.
set -euo pipefail
server_args="$1"
shift
command -v Xvfb >/dev/null || { echo "SKIP: Xvfb is not installed (scripts/setup installs xvfb)"; exit 77; }
dir="$(mktemp -d)"
# shellcheck disable=SC2086  # the server arguments are words
Xvfb -displayfd 3 $server_args -nolisten tcp -noreset 3>"$dir/display" 2>"$dir/log" &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$dir"' EXIT
for _ in $(seq 1 600); do
  grep -qx '[0-9][0-9]*' "$dir/display" 2>/dev/null && break
  kill -0 "$server" 2>/dev/null || { echo "Xvfb failed to start: $(cat "$dir/log")"; exit "${VEXO_XVFB_START_FAILURE:-1}"; }
  sleep 0.1
done
grep -qx '[0-9][0-9]*' "$dir/display" || { echo "Xvfb gave no display within 60 s"; exit "${VEXO_XVFB_START_FAILURE:-1}"; }
DISPLAY=":$(cat "$dir/display")"
export DISPLAY
unset XAUTHORITY
if [ -n "${VEXO_XVFB_WM:-}" ]; then
  command -v "$VEXO_XVFB_WM" >/dev/null || { echo "window manager $VEXO_XVFB_WM missing (scripts/setup installs openbox)"; exit 1; }
  # A configuration of its own: the user's or the system's menus and key
  # bindings play no part in a test.
  mkdir -p "$dir/wm"
  printf '%s\n' '<?xml version="1.0"?>' '<openbox_config xmlns="http://openbox.org/3.4/rc">' \
    '<theme><name>Clearlooks</name></theme><desktops><number>1</number></desktops></openbox_config>' >"$dir/wm/rc.xml"
  "$VEXO_XVFB_WM" --config-file "$dir/wm/rc.xml" >"$dir/wm.log" 2>&1 &
  wm=$!
  trap 'kill "$wm" 2>/dev/null; kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$dir"' EXIT
  for _ in $(seq 1 300); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    kill -0 "$wm" 2>/dev/null || { echo "window manager failed to start: $(cat "$dir/wm.log")"; exit 1; }
    sleep 0.1
  done
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
    { echo "window manager gave no sign within 30 s"; exit 1; }
fi
set +e
"$@"
rc=$?
exit "$rc"
