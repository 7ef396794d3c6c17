#!/usr/bin/env bash
# A user's whole path through the program on a virtual X server: the driver
# build of the program (whole_path_test.cpp) runs twice in one throw-away
# home, the second start finding what the first one saved. Screenshots of
# every step go to the output folder.
# Usage: whole_path_xvfb.sh <vexo_whole_path_test> <output folder> <program folder>
# The driver runs from a copy of the program folder (settings, textures,
# translations, probe) with the driver in place of the program.
# Skips (exit 77) only when no X server can be started.
set -uo pipefail
if [ "${1:-}" = "--session" ]; then
  program="$2" out="$3" work="$4"
  for session in 1 2; do
    echo "== session $session"
    timeout 240 "$program" "$session" "$out" "$work" || { echo "session $session failed"; exit 1; }
  done
  exit 0
fi
driver="$(realpath "$1")" out="$(realpath -m "$2")" shipped="$(realpath "$3")"
command -v xvfb-run >/dev/null || { echo "SKIP: xvfb-run is not installed (scripts/setup installs xvfb and xauth)"; exit 77; }
command -v exiftool >/dev/null || { echo "exiftool missing (scripts/setup installs libimage-exiftool-perl)"; exit 1; }
screen="-screen 0 1600x900x24"
xvfb-run -a -s "$screen" true >/dev/null 2>&1 || { echo "SKIP: no X server can be started"; exit 77; }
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
xvfb-run -a -s "$screen" bash "$0" --session "$program" "$out" "$home/work"
