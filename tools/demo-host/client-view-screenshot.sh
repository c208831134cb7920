#!/usr/bin/env bash
# Photographs the client view (demo-host --show) under four button-face
# schemes, each in a Wine prefix of its own under build/photo/, with Xvfb
# and Wine's own X11 graphics driver, and stacks the four into one PNG for
# the README.  Builds what it needs first.
# Usage: tools/demo-host/client-view-screenshot.sh [OUTPUT.png]
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
out=${1:-$here/docs/client-view.png}
"$here/scripts/build.sh" --no-demo >/dev/null
. "$here/tools/demo-host/photo-prefix.sh"
export WINEARCH=win32 WINEDEBUG=-all
work=$here/build/photo
mkdir -p "$work" "$(dirname "$out")"

# The colours of each scheme, as Control Panel\Colors holds them.
colours() { # face text shadow highlight light dark window windowtext selection selectiontext grey title titletext
  local names=(ButtonFace ButtonText ButtonShadow ButtonHilight ButtonLight ButtonDkShadow Window WindowText
               Hilight HilightText GrayText ActiveTitle TitleText)
  printf '[HKEY_CURRENT_USER\\Control Panel\\Colors]\n'
  local i=0 value
  for value in "$@"; do
    printf '"%s"="%s"\n' "${names[$i]}" "$value"
    case ${names[$i]} in
      ButtonFace) printf '"Menu"="%s"\n"MenuBar"="%s"\n"ActiveBorder"="%s"\n"InactiveBorder"="%s"\n"Scrollbar"="%s"\n' \
                    "$value" "$value" "$value" "$value" "$value" ;;
      ButtonText) printf '"MenuText"="%s"\n"InfoText"="%s"\n' "$value" "$value" ;;
      ActiveTitle) printf '"GradientActiveTitle"="%s"\n' "$value" ;;
    esac
    i=$((i + 1))
  done
}
schemes=(classic light beige contrast)
declare -A titles=(
  [classic]="Classic: button face 192,192,192"
  [light]="Light: button face 240,240,240"
  [beige]="Beige: button face 236,233,216"
  [contrast]="High contrast: black face, white text")
declare -A scheme_colours=(
  [classic]=$(colours "192 192 192" "0 0 0" "128 128 128" "255 255 255" "223 223 223" "0 0 0" \
                      "255 255 255" "0 0 0" "0 0 128" "255 255 255" "128 128 128" "0 0 128" "255 255 255")
  [light]=$(colours "240 240 240" "0 0 0" "160 160 160" "255 255 255" "227 227 227" "105 105 105" \
                    "255 255 255" "0 0 0" "0 120 215" "255 255 255" "109 109 109" "153 180 209" "0 0 0")
  [beige]=$(colours "236 233 216" "0 0 0" "172 168 153" "255 255 255" "241 239 226" "113 111 100" \
                    "255 255 255" "0 0 0" "49 106 197" "255 255 255" "172 168 153" "0 84 227" "255 255 255")
  [contrast]=$(colours "0 0 0" "255 255 255" "128 128 128" "255 255 255" "192 192 192" "255 255 255" \
                       "0 0 0" "255 255 255" "128 0 128" "255 255 255" "0 255 0" "128 0 128" "255 255 255"))

panels=()
for scheme in "${schemes[@]}"; do
  prefix=$work/$scheme
  prepare_photo_prefix "$prefix" "${scheme_colours[$scheme]}"
  shot=$work/$scheme.xwd
  log=$work/$scheme.log
  rm -f "$shot" "$log"
  # A screen larger than the window keeps the pointer, which starts in the
  # middle, off every control (it would make a button hot).
  WINEPREFIX=$prefix xvfb-run -a -s '-screen 0 2400x1600x24' bash -c '
    wine "$1/dist/demo-host.exe" "$1/dist/_r2orud_Pellamor.DLL" --show >"$3" 2>&1 &
    for _ in $(seq 1 90); do
      sleep 1
      if grep -q "^client view: window " "$3"; then break; fi
    done
    sleep 3  # every control painted, the animation running
    xwd -root -silent > "$2"
    wineserver -k || true
  ' _ "$here" "$shot" "$log"
  geometry=$(sed -n 's/^client view: window \([0-9]*x[0-9]*+[0-9]*+[0-9]*\).*/\1/p' "$log" | tr -d '\r')
  if [ -z "$geometry" ] || ! grep -q "every one with its images" "$log"; then
    echo "the client view did not come up under the $scheme scheme:" >&2
    cat "$log" >&2
    exit 1
  fi
  panel=$work/$scheme.png
  /usr/bin/convert "$shot" -crop "$geometry" +repage \
    -background white -gravity northwest -splice 0x22 -font DejaVu-Sans -pointsize 13 \
    -annotate +4+4 "${titles[$scheme]}" "$panel"
  panels+=("$panel")
done
/usr/bin/convert "${panels[@]}" -background white -splice 0x6 -append -chop 0x6 +repage -strip "$out"
echo "wrote $out"
