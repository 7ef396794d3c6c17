#!/usr/bin/env bash
# A start of the real program under an address-space limit too low for its
# start: it says so on stderr and exits with 1, no abort, no hang.
# Usage: memory_limit_start.sh <Vexo executable>
# Skips (exit 77) without prlimit (util-linux).
set -uo pipefail
program="$1"
command -v prlimit >/dev/null || { echo "prlimit missing"; exit 77; }
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=offscreen
mkdir -m 700 "$XDG_RUNTIME_DIR"
# 300 MB: less than the program's libraries and the engine's threads take.
timeout 60 prlimit --as=$((300 << 20)) "$program" >"$home/out" 2>"$home/err"
rc=$?
cat "$home/err"
[ "$rc" -eq 1 ] || { echo "exit code $rc, not 1"; exit 1; }
grep -a "Vexo cannot start: the address-space limit leaves" "$home/err" >/dev/null ||
  { echo "no message on stderr"; exit 1; }
echo "refused with exit code 1"
