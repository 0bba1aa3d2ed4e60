#!/usr/bin/env bash
# Sets up the browser build and its tests: Debian's emscripten, the two browsers the tests drive
# (chromium, and firefox-esr windowed on Xvfb), brotli and gzip for the precompressed files,
# Node.js with npm, and the tests' driver (tests/web, installed by `npm ci` from its lockfile; it
# never downloads a browser of its own). Only the missing Debian packages are installed; npm runs
# only when tests/web/node_modules is older than the lockfile.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(emscripten chromium firefox-esr xvfb xauth brotli gzip python3)
# A machine may already have a Node.js of its own whose package brings npm along and conflicts
# with Debian's npm: take Debian's only where none is.
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)
scripts/install-packages.sh "${packages[@]}"

if ! [ tests/web/node_modules/.package-lock.json -nt tests/web/package-lock.json ]; then
  npm ci --prefix tests/web --ignore-scripts --no-audit --no-fund --loglevel=error
fi
