#!/usr/bin/env bash
# Runs a command on a private Xvfb server. The server picks a free display
# itself and writes its number to a file (-displayfd), so tests started side by
# side never race for one display; the written number is the sign that it is
# ready (a ready signal that arrives before the starting shell waits for it
# would leave that shell waiting for good).
# Usage: with_xvfb.sh "<server arguments>" command [arguments...]
# Exits 77 (skip) when Xvfb is not installed, and with VEXO_XVFB_START_FAILURE
# (default 1) when the server does not start: a caller that would skip then
# sets 77 instead of starting a server once only to see whether one starts.
set -euo pipefail
server_args="$1"
shift
command -v Xvfb >/dev/null || { echo "SKIP: Xvfb is not installed (scripts/setup installs xvfb)"; exit 77; }
dir="$(mktemp -d)"
# shellcheck disable=SC2086  # the server arguments are words
Xvfb -displayfd 3 $server_args -nolisten tcp 3>"$dir/display" 2>"$dir/log" &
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
set +e
"$@"
rc=$?
exit "$rc"
