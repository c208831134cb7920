#!/usr/bin/env bash
# Builds the plug-in (dist/_r2orud_Pellamor.DLL) and its release archive
# (dist/Pellamor-<version>.zip), the stand-in mail client, mimetree and the
# icon set preview (dist/iconset-preview.png), then shows what the host sees.
# Sets the machine up first when it needs it.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
"$here/scripts/setup.sh"
jobs=$(nproc)
. "$here/scripts/trees.sh"

# The module, its archive and the stand-in host; the preview; mimetree.
for tree in plugin plugin-native library; do
  configure_tree $tree
  cmake --build build/$tree -j "$jobs"
done

# The module's file name stands in one place, the LIBRARY line of its export
# definition.
module=dist/$(sed -n 's/^LIBRARY "\(.*\)"$/\1/p' module/module.def)
if [ "${1:-}" != "--no-demo" ]; then
  build/plugin-native/tools/preview/iconset-preview "$module" dist/iconset-preview.png
  # Wine's services start detached from this script's output, so that a
  # pipe reading it is not held open by them.
  WINEPREFIX=$here/.wine WINEARCH=win32 WINEDEBUG=-all wine wineboot </dev/null >/dev/null 2>&1 || true
  [ ! -f dist/demo-host.exe ] || scripts/wine-run dist/demo-host.exe "$module"
fi
