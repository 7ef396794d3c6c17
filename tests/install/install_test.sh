#!/usr/bin/env bash
# Installs the build into a temporary prefix as a package build would
# (cmake --install, DESTDIR staging) and checks what lands there: the
# program and its data folders, the command, the translations, the filter
# plug-in (each one the build made, exporting its entry), the desktop
# entry, the project type, the hicolor icons and the AppStream metainfo, the
# entry and the metainfo validated by desktop-file-validate and appstreamcli.
# Usage: install_test.sh <build folder>. Exit 77 when a validator is missing.
set -euo pipefail
# No grep -q behind a pipe: it exits at the first match, the writer may then
# die of SIGPIPE, and pipefail fails the line although the text was there.
build="$1"
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed (scripts/setup)"; exit 77; }
done
stage="$(mktemp -d)"
trap 'rm -rf "$stage"' EXIT
prefix=/usr
DESTDIR="$stage" cmake --install "$build" --prefix "$prefix" >"$stage.log" 2>&1 || { cat "$stage.log"; exit 1; }
rm -f "$stage.log"
root="$stage$prefix"
failed=0
need() {
  if [ ! -e "$root/$1" ]; then echo "missing: $prefix/$1"; failed=1; fi
}
need lib/vexo/Vexo
need lib/vexo/devprobe
need lib/vexo/settings/shortcuts.ini
for lang in de_DE en_GB fr_FR; do need "lib/vexo/translations/translation_$lang.qm"; done
need share/applications/vexo.desktop
need share/mime/packages/vexo.xml
need share/metainfo/com.talmery.Vexo.metainfo.xml
for size in 16 32 48 64 128 256; do need "share/icons/hicolor/${size}x${size}/apps/vexo.png"; done
# The filter plug-in of each width the build made, a shared object that
# exports the host's entry PluginMain.
need lib/vexo/plugins/vexofilter64.8bf
[ -e "$build/plugin/vexofilter32.8bf" ] && need lib/vexo/plugins/vexofilter32.8bf
for plugin in "$root"/lib/vexo/plugins/*.8bf; do
  [ -e "$plugin" ] || continue
  nm -D --defined-only "$plugin" 2>/dev/null | grep -w PluginMain >/dev/null ||
    { echo "$prefix/lib/vexo/plugins/$(basename "$plugin") does not export PluginMain"; failed=1; }
done
ls "$root/lib/vexo/textures" | grep . >/dev/null || { echo "missing: the system textures in $prefix/lib/vexo/textures"; failed=1; }
# The command is a relative link, so the staged tree can move to the prefix.
link="$(readlink "$root/bin/vexo" || true)"
if [ "$link" != "../lib/vexo/Vexo" ]; then echo "bin/vexo links to '$link', not ../lib/vexo/Vexo"; failed=1; fi
[ -x "$root/bin/vexo" ] || { echo "bin/vexo does not reach the program"; failed=1; }
if ! out="$(desktop-file-validate "$root/share/applications/vexo.desktop" 2>&1)" || [ -n "$out" ]; then
  echo "desktop-file-validate: $out"; failed=1
fi
if ! out="$(appstreamcli validate --no-net "$root/share/metainfo/com.talmery.Vexo.metainfo.xml" 2>&1)"; then
  echo "appstreamcli validate: $out"; failed=1
fi
# The entry's launchable and the metainfo's agree.
grep -q '<launchable type="desktop-id">vexo.desktop</launchable>' "$root/share/metainfo/com.talmery.Vexo.metainfo.xml" ||
  { echo "the metainfo does not launch vexo.desktop"; failed=1; }
# The installed program starts from the command and finds its folder.
home="$stage/home"
mkdir -p "$home"
if ! HOME="$home" QT_QPA_PLATFORM=offscreen timeout 60 "$root/bin/vexo" -InitializeAndExit >/dev/null 2>&1; then
  echo "the installed program did not start and end through bin/vexo"; failed=1
fi
[ "$failed" = 0 ] && echo "installed and validated"
exit "$failed"
