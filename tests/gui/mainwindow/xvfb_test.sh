#!/usr/bin/env bash
# Runs the main-window suite's X server tests on a virtual X server.
# Skips (exit 77) with a message when no X server can be started.
set -u
suite="$1"
export QT_QPA_PLATFORM=xcb
exec bash "$(dirname "$0")/../../support/with_xvfb.sh" "-screen 0 1920x1080x24" "$suite" --gtest_filter='*Xvfb*'
