# Sourced by the photograph scripts: a throwaway Wine prefix that draws
# with Wine's own X11 graphics driver (the project's test prefix uses the
# null driver, which draws nothing), leaves windows unmanaged so that Wine
# draws their title bars itself, and finds Wine's own fonts.
#
# Wine's fonts (Marlett for the title-bar buttons, Tahoma for dialog text)
# ship in Wine's data folder, but this Wine build looks for them one folder
# up (in the system's font folder, where they are not), and fontconfig
# never looks in Wine's folder: without the prefix's font path the close
# button comes out as the letter "r".

# Wine's own font folder, the one that holds marlett.ttf; fails when
# there is none.
wine_fonts_dir() {
  local wine_bin dir
  wine_bin=$(readlink -f "$(command -v wine)")
  for dir in "$(dirname "$wine_bin")/../share/wine/fonts" /usr/share/wine/fonts \
             /usr/local/share/wine/fonts /opt/wine*/share/wine/fonts; do
    if [ -f "$dir/marlett.ttf" ]; then (cd "$dir" && pwd); return 0; fi
  done
  echo "Wine's own fonts (marlett.ttf) not found; install fonts-wine" >&2
  return 1
}

# prepare_photo_prefix PREFIX [REG-TEXT]: makes PREFIX if it is missing and
# writes the settings above, plus REG-TEXT (more lines of a .reg file), into
# its registry.  Wine reads them when its server starts, so the server of
# PREFIX is stopped at the end.
prepare_photo_prefix() {
  local prefix=$1 extra=${2:-} fonts reg
  fonts=$(wine_fonts_dir) || return 1
  mkdir -p "$prefix"
  if [ ! -f "$prefix/system.reg" ]; then
    WINEPREFIX=$prefix wine wineboot -i </dev/null >/dev/null 2>&1 || true
    WINEPREFIX=$prefix wineserver -w
  fi
  reg=$prefix/photo-settings.reg
  {
    printf 'REGEDIT4\n\n'
    printf '[HKEY_CURRENT_USER\\Software\\Wine\\X11 Driver]\n"Managed"="N"\n\n'
    printf '[HKEY_CURRENT_USER\\Software\\Wine\\Fonts]\n"Path"="Z:%s"\n\n' "${fonts//\//\\\\}"
    printf '%s\n' "$extra"
  } > "$reg"
  WINEPREFIX=$prefix wine regedit /S "Z:${reg//\//\\}" </dev/null >/dev/null 2>&1
  WINEPREFIX=$prefix wineserver -w
}
