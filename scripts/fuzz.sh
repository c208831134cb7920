#!/usr/bin/env bash
# The long fuzzing campaign, outside CI: every fuzz target of the sanitizer
# build (the tests whose names end in _fuzz) runs for MINUTES minutes
# (default 30), all at once and at low priority.  Each keeps growing the
# same corpus as its bounded CI run, in the build tree, so that later runs
# start where this one stopped.  Afterwards build/fuzz/summary.md holds, per
# target, the executions, the coverage (edges and features), the corpus and
# the findings; logs are in build/fuzz/logs/, inputs that broke a promise or
# crashed in build/fuzz/findings/<target>/.  Exits 1 when anything was found.
#
# Usage: scripts/fuzz.sh [MINUTES]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
minutes=${1:-30}
if ! [[ $minutes =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: scripts/fuzz.sh [MINUTES]  (a whole number of minutes, 1 or more)" >&2
  exit 2
fi

. "$here/scripts/trees.sh"
configure_tree library-sanitize
nice -n 10 cmake --build build/library-sanitize -j "$(nproc)"

# Each target's command exactly as CTest runs it, with the time changed.
out=build/fuzz
rm -rf "$out/logs" "$out/findings"
mkdir -p "$out/logs" "$out/findings"
commands=$(ctest --test-dir build/library-sanitize --show-only=json-v1 | /usr/bin/python3 -c '
import json, shlex, sys
for test in json.load(sys.stdin)["tests"]:
    if test["name"].endswith("_fuzz"):
        print(test["name"], " ".join(shlex.quote(word) for word in test["command"]))
')
if [ -z "$commands" ]; then
  echo "no fuzz targets in build/library-sanitize" >&2
  exit 1
fi

seconds=$((minutes * 60))
pids=()
while read -r name command; do
  findings=$out/findings/$name
  mkdir -p "$findings"
  command=$(sed -E "s/-max_total_time=[0-9]+/-max_total_time=$seconds/" <<<"$command")
  echo "fuzzing $name for $minutes min"
  (cd build/library-sanitize/support && eval "nice -n 15 $command -print_final_stats=1 -artifact_prefix=$here/$findings/") \
    >"$out/logs/$name.log" 2>&1 &
  pids+=($!)
done <<<"$commands"
for pid in "${pids[@]}"; do wait "$pid" || true; done

# The summary, from each log's last status line and final statistics.
found=0
{
  echo "| target | executions | edges | features | corpus (inputs) | findings |"
  echo "|---|---|---|---|---|---|"
  while read -r name _; do
    log=$out/logs/$name.log
    status=$(grep -E '^#[0-9]+' "$log" | tail -n 1 || true)
    runs=$(grep -oE 'stat::number_of_executed_units: [0-9]+' "$log" | grep -oE '[0-9]+$' || true)
    edges=$(grep -oE 'cov: [0-9]+' <<<"$status" | grep -oE '[0-9]+' || true)
    features=$(grep -oE 'ft: [0-9]+' <<<"$status" | grep -oE '[0-9]+' || true)
    corpus=$(grep -oE 'corp: [0-9]+' <<<"$status" | grep -oE '[0-9]+' || true)
    findings=$(find "$out/findings/$name" -type f | wc -l)
    [ "$findings" -eq 0 ] || found=1
    echo "| $name | ${runs:-?} | ${edges:-?} | ${features:-?} | ${corpus:-?} | $findings |"
  done <<<"$commands"
} >"$out/summary.md"
cat "$out/summary.md"
exit $found
