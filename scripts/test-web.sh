#!/usr/bin/env bash
# Runs every browser test (tests/web/*.test.js) against the pages scripts/build-web.sh built, in
# Debian's headless chromium, in firefox-esr (windowed, on Xvfb when there is no display) and in
# chromium without WebGL 2 (the pages' WebGL 1 fallback), comparing their frames with the
# desktop renderer of build/. The pictures they take land in build-web/test-output/.
# Usage: scripts/test-web.sh [chromium|firefox|chromium-webgl1 ...]   (default: all three)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-web.sh
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s '-screen 0 1280x1024x24' "$0" "$@"
fi
browsers=("$@")
((${#browsers[@]})) || browsers=(chromium firefox chromium-webgl1)
for browser in "${browsers[@]}"; do
  echo "== browser tests in $browser =="
  VIVOVOZ_BROWSER=$browser node --test --test-concurrency=1 tests/web/*.test.js
done
