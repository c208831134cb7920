#!/usr/bin/env bash
# Photographs the About box as the stand-in host shows it, for the README:
# Xvfb with Wine's own graphics driver in a prefix of its own under
# build/photo/ (photo-prefix.sh), the window left unmanaged so that Wine
# draws its title bar.  Builds what it needs first.
# Usage: tools/demo-host/about-screenshot.sh [OUTPUT.png]
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
out=${1:-$here/docs/about-box.png}
"$here/scripts/build.sh" --no-demo >/dev/null
. "$here/tools/demo-host/photo-prefix.sh"
export WINEARCH=win32 WINEDEBUG=-all
work=$here/build/photo
export WINEPREFIX=$work/about
mkdir -p "$work" "$(dirname "$out")"
prepare_photo_prefix "$WINEPREFIX"
shot=$work/about.xwd
rm -f "$shot"

xvfb-run -a -s '-screen 0 640x400x24' bash -c '
  set -e
  LC_ALL=ru_RU.UTF-8 wine "$1/dist/demo-host.exe" "$1/dist/_r2orud_Pellamor.DLL" --about >/dev/null 2>&1 &
  # Wait for the box to be drawn: poll the screen until it changes from
  # the empty background.
  for _ in $(seq 1 60); do
    sleep 1
    xwd -root -silent > "$2"
    if [ "$(/usr/bin/convert "$2" -format "%k" info:)" -gt 1 ]; then break; fi
  done
  sleep 2
  xwd -root -silent > "$2"
  wineserver -k || true
' _ "$here" "$shot"
# Crop to the box: everything that is not the black background.
/usr/bin/convert "$shot" -trim +repage -strip "$out"
echo "wrote $out"
