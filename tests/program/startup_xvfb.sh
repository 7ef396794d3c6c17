#!/usr/bin/env bash
# A user's start of the real program on an X server (Xvfb): the main window
# appears, a second start with two paths (one with a blank) hands them to the
# running program and exits with 0, and after the first program was killed
# with SIGKILL the next start runs normally.
# Usage: startup_xvfb.sh <Vexo executable>
set -euo pipefail
# No grep -q behind a pipe: it exits at the first match, the writer may then
# die of SIGPIPE, and pipefail fails the line although the text was there.
if [ "${1:-}" = "--session" ]; then
  mode=session
  program="$2"
else
  mode=outer
  program="$1"
fi

# Runs inside the X session.
session() {
  local log="$HOME/Vexo/startup.log" out="$HOME/first.out"
  wait_started() {
    for _ in $(seq 1 600); do
      grep -q "Starting..." "$log" 2>/dev/null && return 0
      sleep 0.1
    done
    echo "no start: $(cat "$log" 2>/dev/null)"; return 1
  }
  "$program" >"$out" 2>&1 &
  local first=$!
  wait_started
  # The main window is shown when the splash goes.
  for _ in $(seq 1 100); do
    xwininfo -root -tree 2>/dev/null | grep '"Vexo": ("Vexo"' >/dev/null && break
    sleep 0.1
  done
  xwininfo -root -tree | grep '"Vexo": ("Vexo"' >/dev/null || { echo "no main window"; return 1; }

  local start=$(date +%s%N)
  "$program" "$HOME/a.png" "$HOME/folder with blank/b.png" || { echo "second start failed"; return 1; }
  local ms=$(( ($(date +%s%N) - start) / 1000000 ))
  echo "second start: $ms ms"
  grep -qx "Application already running: terminating" "$log" || { echo "no hand-over"; return 1; }
  for _ in $(seq 1 50); do
    grep -qx "Message received: $HOME/a.png $HOME/folder with blank/b.png" "$out" && break
    sleep 0.1
  done
  grep -qx "Message received: $HOME/a.png $HOME/folder with blank/b.png" "$out" || { echo "not received"; cat "$out"; return 1; }

  kill -9 "$first"; wait "$first" 2>/dev/null || true
  "$program" >/dev/null 2>&1 &
  local again=$!
  wait_started
  if grep -q "Application already running" "$log"; then echo "stale lock blocked the start"; return 1; fi
  kill "$again"; wait "$again" 2>/dev/null || true
  echo "ok"
}
if [ "$mode" = session ]; then
  session
  exit
fi
command -v Xvfb >/dev/null || { echo "Xvfb missing"; exit 77; }
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
export XDG_RUNTIME_DIR="$home/runtime" OCL_ICD_VENDORS="$home/no-vendors"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
bash "$(dirname "$0")/../support/with_xvfb.sh" "-screen 0 1600x900x24" bash "$0" --session "$program"
