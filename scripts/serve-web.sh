#!/usr/bin/env bash
# Serves the browser pages of build-web/ (scripts/build-web.sh) on 127.0.0.1 and prints their
# addresses: each file compressed where the browser accepts it (the .br and .gz copies beside
# it), with validators so a second visit comes from the browser's cache.
# Usage: scripts/serve-web.sh [port]   (default: a free port)
set -euo pipefail
cd "$(dirname "$0")/.."
port=${1:-$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')}
echo "http://127.0.0.1:$port/walkthrough.html"
echo "http://127.0.0.1:$port/inventory.html"
exec python3 scripts/web_server.py build-web "$port"
