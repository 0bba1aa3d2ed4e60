#!/usr/bin/env bash
# Installs what the browser pages need to be built and tested: Debian's emscripten, the two
# browsers the tests drive (chromium, firefox-esr, the latter windowed on Xvfb), brotli and gzip
# for the precompressed files, Node.js with npm, and the tests' driver (npm ci). Only the missing
# Debian packages are installed; nothing else is downloaded.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(emscripten chromium firefox-esr xvfb xauth brotli gzip python3)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
# A machine may have a Node.js of its own whose npm conflicts with Debian's: take Debian's only where none is.
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)
if ((${#missing[@]})); then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The browser tests' driver, when not installed from the current lock file; it never downloads
# a browser of its own.
[ tests/web/node_modules/.package-lock.json -nt tests/web/package-lock.json ] ||
  npm ci --prefix tests/web --ignore-scripts --no-audit --no-fund --loglevel=error
