#!/bin/sh
# Builds every libFuzzer target (clang, ASan + UBSan, in build-fuzz/) and runs each for SECONDS
# seconds, starting from its seed corpus (the minimised corpus of long campaigns) and with its
# dictionary, if it has one. Exits non-zero when a fuzzer finds a crash, a
# leak, undefined behaviour or a timeout; the input that did it is left in build-fuzz/artifacts/.
#
# Usage: scripts/run-fuzzers.sh SECONDS
set -eu

if [ $# -ne 1 ] || ! [ "$1" -gt 0 ] 2>/dev/null; then
  echo "Usage: $0 SECONDS" >&2
  exit 2
fi
seconds=$1
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DVIVOVOZ_GUI=OFF -DVIVOVOZ_FUZZ=ON >/dev/null
# Only the fuzzers: the sanitizer build of the tests is scripts/test.sh's job.
cmake --build "$build" -j2 --target $(cut -d'|' -f1 "$build/fuzzers.txt")

mkdir -p "$build/artifacts"
failed=0
# fuzzers.txt lists "name|seed corpus folder|dictionary" for every registered fuzzer.
while IFS='|' read -r name corpus dict; do
  [ -n "$name" ] || continue
  scratch="$build/corpus/$name"
  mkdir -p "$scratch"
  echo "== $name: ${seconds}s"
  # New inputs go to the scratch folder; the seed corpus in the source tree stays as it is.
  if ! "$build/bin/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$build/artifacts/$name-" -print_final_stats=1 ${dict:+"-dict=$dict"} \
      "$scratch" ${corpus:+"$corpus"} 2>"$build/$name.log"; then
    echo "!! $name failed; see $build/$name.log and $build/artifacts/" >&2
    tail -n 30 "$build/$name.log" >&2
    failed=1
  else
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb|Done)" "$build/$name.log" || true
  fi
done < "$build/fuzzers.txt"

exit $failed
