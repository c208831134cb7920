#!/usr/bin/env bash
# Runs every test: native (with and without sanitizers, fuzzers for a bounded
# time) and the Windows programs under 32-bit Wine against the shipped module.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
"$here/scripts/build.sh" --no-demo
jobs=$(nproc)

configure() {
  local dir=$1; shift
  [ -f "build/$dir/CMakeCache.txt" ] || cmake -S . -B "build/$dir" -G Ninja "$@" >/dev/null
}
configure wintests -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE=cmake/i686-mingw-posix.cmake -DPELLAMOR_ROLE=wintests
cmake --build build/wintests -j "$jobs"
configure sanitize -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DPELLAMOR_ROLE=sanitize
cmake --build build/sanitize -j "$jobs"

# A persistent wineserver saves seconds on every Wine process.
export WINEPREFIX=$here/.wine WINEARCH=win32 WINEDEBUG=-all
wineserver -p 2>/dev/null || true  # already running is fine
# Start Wine's own services now, detached from every pipe: started by the
# first test instead, they would inherit CTest's output pipe and keep it
# open, and CTest would wait for them until the test's timeout.
wine wineboot </dev/null >/dev/null 2>&1 || true
trap 'wineserver -k 2>/dev/null || true' EXIT

status=0
for dir in product native sanitize wintests; do
  echo "== $dir"
  ctest --test-dir "build/$dir" --output-on-failure -j "$jobs" || status=1
done
exit $status
