#!/bin/sh
# Runs one fuzzer for a long campaign and merges what it found into its seed corpus in the source
# tree (only inputs that add coverage are kept, -merge=1), so that the bounded runs of
# scripts/run-fuzzers.sh start from it. For a developer's machine, not for CI. The campaign
# runs on a build without sanitizers (build-fuzz-fast/, several times faster); replay the grown
# corpus under the sanitizers afterwards with scripts/run-fuzzers.sh.
#
# Usage: scripts/grow-fuzz-corpus.sh FUZZER EXECUTIONS [MAX_SECONDS]
set -eu

if [ $# -lt 2 ] || ! [ "$2" -gt 0 ] 2>/dev/null; then
  echo "Usage: $0 FUZZER EXECUTIONS [MAX_SECONDS]" >&2
  exit 2
fi
name=$1 runs=$2 seconds=${3:-86400}
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz-fast"

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DVIVOVOZ_GUI=OFF -DVIVOVOZ_FUZZ=ON \
  -DVIVOVOZ_FUZZ_SANITIZE=OFF >/dev/null
line=$(grep "^$name|" "$build/fuzzers.txt") || { echo "no fuzzer $name" >&2; exit 2; }
corpus=$(echo "$line" | cut -d'|' -f2)
dict=$(echo "$line" | cut -d'|' -f3)
cmake --build "$build" -j2 --target "$name"

scratch="$build/campaign/$name"
mkdir -p "$scratch" "$build/artifacts"
nice -n 10 "$build/bin/$name" -runs="$runs" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$build/artifacts/$name-" -print_final_stats=1 ${dict:+"-dict=$dict"} \
  "$scratch" "$corpus" 2>"$build/$name-campaign.log"
grep -E "^stat::number_of_executed_units" "$build/$name-campaign.log"
nice -n 10 "$build/bin/$name" -merge=1 "$corpus" "$scratch" 2>&1 | grep "MERGE-OUTER: .* new files"
