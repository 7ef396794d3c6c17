#!/usr/bin/env bash
# One user path through the program on a virtual X server: the driver build
# of the program (vexo_user_paths, see user_driver.h) runs the scenario's
# sessions one after another in one throw-away home, each start finding what
# the one before saved. Screenshots of every step go to the output folder.
# Usage: user_path_xvfb.sh <vexo_user_paths> <scenario> <sessions> <output folder> <program folder>
# The driver runs from a copy of the program folder (settings, textures,
# translations, probe) with the driver in place of the program.
# Skips (exit 77) when no X server can be started, or when a session exits
# with 77 (a start condition the machine cannot set up).
set -uo pipefail
if [ "${1:-}" = "--sessions" ]; then
  program="$2" scenario="$3" sessions="$4" out="$5" work="$6"
  for session in $(seq 1 "$sessions"); do
    echo "== $scenario session $session"
    limit="${VEXO_SESSION_TIMEOUT:-240}"
    "$program" "$scenario" "$session" "$out" "$work" &
    pid=$!
    # A session that runs out of its time is stopped; where gdb is at hand
    # its threads' stacks are printed first, which tell where it hung.
    ( sleep "$limit" </dev/null >/dev/null 2>&1 &
      sleeper=$!
      trap 'kill "$sleeper" 2>/dev/null; exit 0' TERM
      wait "$sleeper"
      kill -0 "$pid" 2>/dev/null || exit 0
      echo "$scenario session $session still runs after $limit s; its threads:"
      command -v gdb >/dev/null && timeout 60 gdb -p "$pid" -batch -ex "thread apply all bt 25" 2>&1
      kill "$pid" 2>/dev/null; sleep 5; kill -9 "$pid" 2>/dev/null ) &
    watchdog=$!
    wait "$pid"
    rc=$?
    kill "$watchdog" 2>/dev/null
    wait "$watchdog" 2>/dev/null
    # A scenario whose condition this machine cannot set up skips (77).
    [ "$rc" -eq 77 ] && { echo "$scenario session $session skipped"; exit 77; }
    # The exit status tells a failed check (1) from a crash or a stop (128 + signal).
    [ "$rc" -eq 0 ] || { echo "$scenario session $session failed (exit status $rc)"; exit 1; }
  done
  exit 0
fi
driver="$(realpath "$1")" scenario="$2" sessions="$3" out="$(realpath -m "$4")" shipped="$(realpath "$5")"
xvfb="$(dirname "$(realpath "$0")")/../support/with_xvfb.sh"
command -v exiftool >/dev/null || { echo "exiftool missing (scripts/setup installs libimage-exiftool-perl)"; exit 1; }
# VEXO_XVFB_SCREEN sets the screen (default 1600x900x24).
screen="-screen 0 ${VEXO_XVFB_SCREEN:-1600x900x24}"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
export XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/runtime" OCL_ICD_VENDORS="$home/no-vendors"
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir -p "$home/work" "$home/program"
for entry in "$shipped"/*; do
  case "$(basename "$entry")" in Vexo|CMakeFiles|*.a|*_autogen|*.log|cmake_install.cmake) ;; *) ln -s "$entry" "$home/program/" ;; esac
done
# A copy, not a link: the program finds its folder through its own file.
cp "$driver" "$home/program/"
program="$home/program/$(basename "$driver")"
rm -rf "$out"
mkdir -p "$out"
export QT_QPA_PLATFORM=xcb
# A server that does not start skips the test; the sessions end in 0 or 1.
VEXO_XVFB_START_FAILURE=77 bash "$xvfb" "$screen" bash "$0" --sessions "$program" "$scenario" "$sessions" "$out" \
  "$home/work"
