#!/usr/bin/env bash
# Runs the main-window suite's X server tests on a virtual X server.
# Skips (exit 77) with a message when no X server can be started.
set -u
suite="$1"
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "SKIP: xvfb-run is not installed (scripts/setup installs xvfb and xauth)"
  exit 77
fi
export QT_QPA_PLATFORM=xcb
exec xvfb-run -a -s "-screen 0 1920x1080x24" "$suite" --gtest_filter='*Xvfb*'
