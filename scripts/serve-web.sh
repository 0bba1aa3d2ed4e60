#!/usr/bin/env bash
# Serves the browser pages of build-web/ (scripts/build-web.sh) on 127.0.0.1 and prints their
# addresses. Usage: scripts/serve-web.sh [port]   (default: a free port)
set -euo pipefail
cd "$(dirname "$0")/../build-web"
port=${1:-$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')}
echo "http://127.0.0.1:$port/walkthrough.html"
echo "http://127.0.0.1:$port/inventory.html"
exec python3 -m http.server --bind 127.0.0.1 "$port"
