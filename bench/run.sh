#!/usr/bin/env bash
# Builds the benchmarks (native, Release), writes the corpus, checks both
# round trips, runs our library, the peer library, memchr and mimetree over
# the same files in one go and prints the tables of bench/README.md.
#   bench/run.sh            full run (about 100 MB corpus plus stress inputs)
#   bench/run.sh --quick    a small corpus, to try the script out
#   bench/run.sh --peers [--quick]   only mimetree's decoding modes beside
#                           Python's email package, mshow, reformime,
#                           ripmime and munpack (installed here if missing)
# BENCH_BUILD_DIR (default build/library), BENCH_MIN_TIME (seconds per
# benchmark, default 0.5) and BENCH_REPETITIONS (default 3; the tables show
# the median) may be set.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"

build=${BENCH_BUILD_DIR:-build/library}
min_time=${BENCH_MIN_TIME:-0.5}
repetitions=${BENCH_REPETITIONS:-3}
peers_only=
if [ "${1:-}" = "--peers" ]; then
  peers_only=1
  shift
fi
if [ "${1:-}" = "--quick" ]; then
  cache=build/bench-cache-quick
  corpus_args=(--corpus-mb 5 --attachment-mb 5 --siblings 10000 --depths 10000,20000 --line-mb 1)
  sets=(corpus message-5mb attachment-5mb siblings-10000 nesting-10000 nesting-20000 line-1mb)
  decode_inputs=(message-5mb attachment-5mb)
  min_time=${BENCH_MIN_TIME:-0.2}
  repetitions=${BENCH_REPETITIONS:-1}
else
  cache=build/bench-cache
  corpus_args=(--corpus-mb 100 --attachment-mb 50 --siblings 100000 --depths 10000,100000 --line-mb 10)
  sets=(corpus message-100mb attachment-50mb siblings-100000 nesting-10000 nesting-100000 line-10mb)
  decode_inputs=(message-100mb attachment-50mb)
fi
results=$cache/results
mkdir -p "$results"
# A run of the decoding comparison alone keeps the other tables' files.
[ -n "$peers_only" ] || rm -f "$results"/*.json "$results"/*.err

. "$here/scripts/trees.sh"
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -G Ninja $(tree_options library) >/dev/null
targets=(mime-bench mime-corpus)
[ -z "$peers_only" ] || targets=(mime-corpus mimetree)
if ! cmake --build "$build" -j "$(nproc)" --target "${targets[@]}" >"$results/build.log" 2>&1; then
  tail -n 30 "$results/build.log" >&2
  exit 1
fi
grep -q 'CMAKE_BUILD_TYPE:STRING=Release' "$build/CMakeCache.txt" ||
  echo "warning: $build is not a Release build" >&2
cmake --build "$build" -j "$(nproc)" --target mimetree >/dev/null 2>&1 || true
bench=$build/bench/mime-bench
mimetree=$build/tools/mimetree/mimetree
[ -x "$mimetree" ] || mimetree=dist/bin/mimetree

"$build/bench/mime-corpus" --out "$cache" "${corpus_args[@]}"

# The other tools that decode mail, from Debian's packages, and the time
# program that reports each run's peak memory.
install_peers() {
  local missing=() pair
  for pair in mshow:mblaze reformime:maildrop ripmime:ripmime munpack:mpack /usr/bin/time:time; do
    command -v "${pair%%:*}" >/dev/null 2>&1 || missing+=("${pair#*:}")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "== installing ${missing[*]}" >&2
  if [ "$(id -u)" = 0 ]; then
    apt-get install -y "${missing[@]}" >"$results/apt.log" 2>&1 ||
      { apt-get update >>"$results/apt.log" 2>&1 && apt-get install -y "${missing[@]}" >>"$results/apt.log" 2>&1; } ||
      echo "   could not install them (see $results/apt.log); their rows will say failed" >&2
  else
    sudo apt-get install -y "${missing[@]}" >"$results/apt.log" 2>&1 ||
      echo "   could not install ${missing[*]} (see $results/apt.log); their rows will say failed" >&2
  fi
}

run_peers() {
  install_peers
  echo "== decoding beside the other tools" >&2
  /usr/bin/python3 bench/peer_runs.py --mimetree "$mimetree" --out "$results" \
    --message "$cache/stress/${decode_inputs[0]}.eml" --attachment "$cache/stress/${decode_inputs[1]}.eml" \
    --repetitions "$(( repetitions < 5 ? 5 : repetitions ))" || echo "   peer_runs.py failed" >&2
}

# run_header COMMAND: the lines that open a report: when, on what, how.
run_header() {
  echo "### Run"
  echo
  echo "- date: $(date -u '+%Y-%m-%d %H:%M UTC'); commit $(git rev-parse --short HEAD 2>/dev/null || echo unknown)"
  echo "- machine: $(uname -m), $(nproc) cores at $(awk -F: '/cpu MHz/ {printf "%.1f GHz", $2 / 1000; exit}' /proc/cpuinfo)," \
       "$(free -g | awk '/^Mem:/ {print $2}') GB; load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
  echo "- command: $1"
}

if [ -n "$peers_only" ]; then
  rm -f "$results/peers.json"
  run_peers
  {
    run_header "bench/run.sh --peers $*"
    python3 bench/report.py --peers "$results"
  } | tee "$results/report-peers.md"
  exit 0
fi

echo "== round trips (line ends normalised)"
"$bench" --check "$cache" | tee "$results/check.txt" || true

# One program run per input set and side, so that a side that crashes on
# one input loses only its own rows.
for set in "${sets[@]}"; do
  for side in ours peer process; do
    case $side in
      ours) filter='^ours/' ;;
      peer) filter='^(gmime|memchr)/' ;;
      process) filter='^process/' ;;
    esac
    echo "== $set: $side" >&2
    rc=0
    "$bench" --cache "$cache" --set "$set" --mimetree "$mimetree" \
      --benchmark_filter="$filter" --benchmark_min_time="$min_time" \
      --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
      --benchmark_out="$results/$set-$side.json" --benchmark_out_format=json \
      >/dev/null 2>"$results/$set-$side.err" || rc=$?
    if [ $rc -ne 0 ]; then
      why="exit status $rc"
      [ $rc -le 128 ] || why="killed by signal $(kill -l $((rc - 128)))"
      echo "   $why" >&2
      echo "$why" >"$results/$set-$side.failed"
    fi
  done
done

rm -f "$results/peers.json"
run_peers

{
  run_header "bench/run.sh $*"
  python3 bench/report.py "$results" "${sets[@]}"
} | tee "$results/report.md"
