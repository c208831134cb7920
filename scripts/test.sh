#!/usr/bin/env bash
# Runs every test of both products in every build tree (scripts/trees.sh):
# the plug-in's (its file, its art, the module under 32-bit Wine) and the
# library's (native, under the sanitizers with fuzzers for a bounded time,
# and under Wine).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
"$here/scripts/build.sh" --no-demo
jobs=$(nproc)

. "$here/scripts/trees.sh"
trees=(plugin plugin-native plugin-wine library library-sanitize library-wine)
for tree in plugin-wine library-sanitize library-wine; do
  configure_tree $tree
  cmake --build build/$tree -j "$jobs"
done

# A persistent wineserver saves seconds on every Wine process.
export WINEPREFIX=$here/.wine WINEARCH=win32 WINEDEBUG=-all
wineserver -p 2>/dev/null || true  # already running is fine
# Start Wine's own services now, detached from every pipe: started by the
# first test instead, they would inherit CTest's output pipe and keep it
# open, and CTest would wait for them until the test's timeout.
wine wineboot </dev/null >/dev/null 2>&1 || true
trap 'wineserver -k 2>/dev/null || true' EXIT

status=0
for tree in "${trees[@]}"; do
  echo "== $tree"
  ctest --test-dir "build/$tree" --output-on-failure -j "$jobs" || status=1
done
exit $status
