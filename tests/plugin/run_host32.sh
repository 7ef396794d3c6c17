#!/bin/sh
# Runs the 32-bit plug-in host; skips (77) where this machine cannot run
# 32-bit programs.
host="$1"
if ! "$host" --can-run >/dev/null 2>&1; then
  echo "32-bit programs cannot run on this machine (no 32-bit execution support): the 32-bit host is skipped"
  exit 77
fi
exec "$host"
