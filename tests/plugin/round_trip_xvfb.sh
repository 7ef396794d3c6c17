#!/usr/bin/env bash
# The real round trip on an X server (Xvfb): the program's start writes
# plugin.ini, an image editor's run of the filter exports its image and
# starts the built program with the hand-over file as its only argument,
# and the program opens the exported image.
# Usage: round_trip_xvfb.sh <Vexo executable> <vexo_plugin_send> <plug-in>
set -euo pipefail
if [ "${1:-}" = "--session" ]; then
  mode=session
  shift
else
  mode=outer
fi
program="$1" sender="$2" plugin="$3"

session() {
  "$program" -InitializeAndExit || { echo "initialising start failed"; return 1; }
  local ini="$HOME/Vexo/plugin.ini"
  grep -qx "ApplicationPath=$(dirname "$program")" "$ini" || { echo "plugin.ini:"; cat "$ini"; return 1; }

  local out="$HOME/sender.out"
  "$sender" "$plugin" >"$out" 2>&1 || { echo "filter run failed"; cat "$out"; return 1; }
  local exchange="$TMPDIR/vexo-$(id -u)/vexofilter"
  [ -f "$exchange/Data.lif" ] && [ -f "$exchange/Vexo.ppm" ] || { echo "no exchange files"; return 1; }

  # The started program shows the exported image's path in its title.
  local wid=""
  for _ in $(seq 1 600); do
    wid=$(xwininfo -root -tree 2>/dev/null | grep "vexofilter/Vexo.ppm" | awk '{print $1}' | head -1 || true)
    [ -n "$wid" ] && break
    sleep 0.1
  done
  [ -n "$wid" ] || { echo "the image was not opened"; cat "$out"; xwininfo -root -tree | grep -i vexo || true; return 1; }
  grep -q "Open .lif File: $exchange/Data.lif" "$out" || { echo "no hand-over read"; cat "$out"; return 1; }
  grep -q "Path of Image 0: $exchange/Vexo.ppm" "$out" || { echo "wrong image path"; cat "$out"; return 1; }

  local pid
  pid=$(xprop -id "$wid" _NET_WM_PID | awk '{print $3}' || true)
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  echo "ok"
}
if [ "$mode" = session ]; then
  session
  exit
fi
command -v Xvfb >/dev/null || { echo "Xvfb missing"; exit 77; }
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
export HOME="$home" TMPDIR="$home/tmp" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
export XDG_RUNTIME_DIR="$home/runtime" OCL_ICD_VENDORS="$home/no-vendors"
mkdir -p "$TMPDIR"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
bash "$(dirname "$0")/../support/with_xvfb.sh" "-screen 0 1600x900x24" bash "$0" --session "$program" "$sender" "$plugin"
