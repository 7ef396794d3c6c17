#!/usr/bin/env bash
# The real program under Xvfb builds its post-processing dock: the start-up
# log shows the 330 operators of the shipped definitions loaded with the
# dock's timing lines, and the first start writes the tool-bar settings file
# with its 37 keys.
# Usage: pp_dock_xvfb.sh <Vexo executable>
set -euo pipefail
if [ "${1:-}" = "--session" ]; then
  program="$2"
  out="$HOME/program.out"
  "$program" >"$out" 2>&1 &
  pid=$!
  for _ in $(seq 1 600); do
    grep -q " ms - SetupDockWidgetByMode" "$out" 2>/dev/null && break
    sleep 0.1
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  grep -Eq "^ base +[0-9]+ ms \(330\)$" "$out" || { echo "operators not loaded"; cat "$out"; exit 1; }
  grep -Eq "^ init +[0-9]+ ms \(349\)$" "$out" || { echo "definitions not examined"; exit 1; }
  for step in "InitializeFilterStack" "AddEffectsToStackedWidget" "AddEffectsToListWidgets" "updateListHeader"; do
    grep -Eq "^ [0-9]+ ms - $step$" "$out" || { echo "no timing line $step"; exit 1; }
  done
  ini="$HOME/Vexo/pptoolbar.ini"
  [ -f "$ini" ] || { echo "no pptoolbar.ini"; exit 1; }
  keys=$(grep -c "^m_pToolbar.*Button=" "$ini")
  [ "$keys" = 37 ] || { echo "pptoolbar.ini has $keys keys"; cat "$ini"; exit 1; }
  grep -qx "m_pToolbarLUTButton=false" "$ini" || { echo "first-start state wrong"; exit 1; }
  echo "ok"
  exit 0
fi
command -v Xvfb >/dev/null || { echo "Xvfb missing"; exit 77; }
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
export XDG_RUNTIME_DIR="$home/runtime" OCL_ICD_VENDORS="$home/no-vendors"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
bash "$(dirname "$0")/../support/with_xvfb.sh" "-screen 0 1600x900x24" bash "$0" --session "$1"
