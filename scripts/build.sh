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

configure() { # dir, extra cmake args...
  local dir=$1; shift
  [ -f "build/$dir/CMakeCache.txt" ] || cmake -S . -B "build/$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
}

configure product -DCMAKE_TOOLCHAIN_FILE=cmake/i686-mingw-win32.cmake -DPELLAMOR_ROLE=product
cmake --build build/product -j "$jobs"
configure native
cmake --build build/native -j "$jobs"

# The module's file name stands in one place, the LIBRARY line of its export
# definition.
module=dist/$(sed -n 's/^LIBRARY "\(.*\)"$/\1/p' module/module.def)
if [ "${1:-}" != "--no-demo" ]; then
  [ ! -x build/native/tools/preview/iconset-preview ] || \
    build/native/tools/preview/iconset-preview "$module" dist/iconset-preview.png
  # Wine's services start detached from this script's output, so that a
  # pipe reading it is not held open by them.
  WINEPREFIX=$here/.wine WINEARCH=win32 WINEDEBUG=-all wine wineboot </dev/null >/dev/null 2>&1 || true
  [ ! -f dist/demo-host.exe ] || scripts/wine-run dist/demo-host.exe "$module"
fi
