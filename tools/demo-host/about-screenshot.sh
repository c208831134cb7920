#!/usr/bin/env bash
# Photographs the About box as the stand-in host shows it, for the README:
# Xvfb with Wine's default graphics driver in a prefix of its own (the
# project's prefix uses the null driver, which draws nothing), the window
# left unmanaged so that Wine draws its title bar.
# Usage: tools/demo-host/about-screenshot.sh [OUTPUT.png]   (after build.sh)
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
out=${1:-$here/docs/about-box.png}
export WINEPREFIX=${SHOT_PREFIX:-/tmp/pellamor-shot-prefix} WINEARCH=win32 WINEDEBUG=-all
mkdir -p "$(dirname "$out")"

xvfb-run -a -s '-screen 0 640x400x24' bash -c '
  set -e
  if [ ! -f "$WINEPREFIX/system.reg" ]; then wine wineboot -i >/dev/null 2>&1 || true; fi
  wine reg add "HKCU\\Software\\Wine\\X11 Driver" /v Managed /d N /f >/dev/null 2>&1
  LC_ALL=ru_RU.UTF-8 wine "$1/dist/demo-host.exe" "$1/dist/_r2orud_Pellamor.DLL" --about >/dev/null 2>&1 &
  # Wait for the box to be drawn: poll the screen until it changes from
  # the empty background.
  for _ in $(seq 1 60); do
    sleep 1
    xwd -root -silent > /tmp/pellamor-shot.xwd
    if [ "$(/usr/bin/convert /tmp/pellamor-shot.xwd -format "%k" info:)" -gt 1 ]; then break; fi
  done
  sleep 2
  xwd -root -silent > /tmp/pellamor-shot.xwd
  wineserver -k || true
' _ "$here"
# Crop to the box: everything that is not the black background.
/usr/bin/convert /tmp/pellamor-shot.xwd -trim +repage "$out"
rm -f /tmp/pellamor-shot.xwd
echo "wrote $out"
