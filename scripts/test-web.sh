#!/usr/bin/env bash
# Runs the browser tests (tests/web) against the pages scripts/build-web.sh built, in Debian's
# headless chromium, comparing their frames with the desktop renderer of build/. The pictures
# they take land in build-web/test-output/. Sets up chromium and the tests' driver first
# (scripts/setup-web.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-web.sh
node --test --test-concurrency=1 tests/web/*.test.js
