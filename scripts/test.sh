#!/usr/bin/env bash
# Sets up and builds what the tests need (scripts/setup-tests.sh, which runs scripts/setup.sh),
# then runs the whole test suite:
#  1. every test of the normal build (pure code, headless OpenGL, widgets, end to end under Xvfb,
#     once on the bare X server and once with the openbox window manager (the test dialog also
#     under metacity, whose title bar is taller), and both programs on
#     a headless weston compositor through Wayland);
#  2. the unit and headless tests again, built with AddressSanitizer and UndefinedBehaviorSanitizer;
#     the model loader tests (parsing on a second thread) built with ThreadSanitizer;
#  3. every fuzzer for a bounded time (FUZZ_SECONDS, default 60) under the sanitizers;
#  4. the soak test: both programs driven on Xvfb for SOAK_SECONDS (default 120);
#  5. the Debian package: checked by lintian, AppStream and desktop-file-validate, then built,
#     installed, started and removed (needs root or sudo, else skipped);
#  6. the browser pages: built with emscripten, driven in chromium (with WebGL 2, and with WebGL 1
#     alone) and in Firefox (their tools are set up by scripts/setup-web.sh, which the browser
#     scripts run).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-tests.sh

echo "== tests =="
(cd build && ctest --output-on-failure -j2)

echo "== sanitizer build: unit and headless tests =="
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVIVOVOZ_GUI=OFF -DVIVOVOZ_SANITIZE=ON
cmake --build build-asan -j"$(nproc)"
(cd build-asan && ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -j2)

echo "== ThreadSanitizer build: model loader tests =="
# The parsers alone (recording sinks) and the loaders on headless Mesa; Mesa itself is not
# instrumented and needs no suppressions.
tsan_tests=(models_tests models_content_tests component_geo_tests component_raw_tests)
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVIVOVOZ_GUI=OFF -DVIVOVOZ_TSAN=ON
cmake --build build-tsan -j"$(nproc)" --target "${tsan_tests[@]}"
for test in "${tsan_tests[@]}"; do
  TSAN_OPTIONS=halt_on_error=1 "build-tsan/bin/$test" --gtest_brief=1
done

echo "== fuzzers =="
scripts/run-fuzzers.sh "${FUZZ_SECONDS:-60}"

echo "== soak =="
scripts/soak.sh "${SOAK_SECONDS:-120}"

echo "== Debian package =="
scripts/test-package.sh

echo "== browser pages =="
scripts/build-web.sh
scripts/test-web.sh
