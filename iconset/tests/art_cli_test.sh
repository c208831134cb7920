#!/usr/bin/env bash
# The artwork program's command line: identifiers are whole names, and one
# that names nothing is refused with a message, without touching any file.
# Usage: art_cli_test.sh ICONSET_ART ARTWORK_DIR
art=$1 artwork=$2
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
failures=0

# expect WHAT CODE FILES MESSAGE ARGS...: run the program in an empty
# directory's name and compare its exit code, the files it left there and
# (when MESSAGE is given) a line of what it printed with what is expected.
expect() {
  local what=$1 code=$2 files=$3 message=$4
  shift 4
  rm -rf "$tmp/out" && mkdir "$tmp/out"
  "$art" "${@//@OUT@/$tmp/out}" >"$tmp/log" 2>&1
  local got=$? left
  left=$(ls "$tmp/out" | tr '\n' ' ')
  if [ "$got" != "$code" ] || [ "$left" != "$files" ] || { [ -n "$message" ] && ! grep -q "$message" "$tmp/log"; }; then
    echo "FAIL $what: iconset-art $*: exit $got, files '$left'; expected exit $code, files '$files', message '$message'"
    sed 's/^/  | /' "$tmp/log"
    failures=$((failures + 1))
  fi
}

unknown="names no strip or icon"
expect "a number names both files" 0 "bitmap101.bmp icon101.ico " "" write @OUT@ 101
expect "bitmapN names the bitmap" 0 "bitmap101.bmp " "" write @OUT@ bitmap101
expect "iconN names the icon" 0 "icon117.ico " "" write @OUT@ icon117
expect "the number of a strip with no icon" 0 "bitmap110.bmp " "" write @OUT@ 110
expect "the start of a name names nothing" 2 "" "bitmap10 $unknown" write @OUT@ bitmap10
expect "a number that is no strip or icon" 2 "" "999 $unknown" write @OUT@ 999
expect "one unknown among known ones" 2 "" "10 $unknown" write @OUT@ 101 10
expect "check of an unknown identifier" 2 "" "999 $unknown" check "$artwork" 999
expect "check of the start of a name" 2 "" "icon1 $unknown" check "$artwork" icon1
expect "check of one committed file" 0 "" "" check "$artwork" bitmap101
expect "greyed of a strip that is not a toolbar" 2 "" "105 names no toolbar strip" greyed 105
expect "greyed of the start of a number" 2 "" "10 names no toolbar strip" greyed 10

[ "$failures" = 0 ] && echo "all command line cases passed"
[ "$failures" = 0 ]
