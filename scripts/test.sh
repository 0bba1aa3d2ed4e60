#!/usr/bin/env bash
# Sets everything up (scripts/setup.sh), then runs the whole test suite:
#  1. every test of the normal build (pure code, headless OpenGL, widgets, end to end under Xvfb,
#     once on the bare X server and once with the openbox window manager);
#  2. the unit and headless tests again, built with AddressSanitizer and UndefinedBehaviorSanitizer;
#  3. every fuzzer for a bounded time (FUZZ_SECONDS, default 60) under the sanitizers;
#  4. the soak test: both programs driven on Xvfb for SOAK_SECONDS (default 120);
#  5. the Debian package: built, installed, started, removed (needs root or sudo, else skipped).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

echo "== tests =="
(cd build && ctest --output-on-failure -j2)

echo "== sanitizer build: unit and headless tests =="
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVIVOVOZ_GUI=OFF -DVIVOVOZ_SANITIZE=ON
cmake --build build-asan -j"$(nproc)"
(cd build-asan && ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -j2)

echo "== fuzzers =="
scripts/run-fuzzers.sh "${FUZZ_SECONDS:-60}"

echo "== soak =="
scripts/soak.sh "${SOAK_SECONDS:-120}"

echo "== Debian package =="
scripts/test-package.sh
