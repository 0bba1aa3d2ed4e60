#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12: the Debian packages the project needs, then
# configures and builds the programs, the tool, the tests and the generated content in build/.
# Usage: scripts/setup.sh [extra cmake options]
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  cmake ninja-build g++ clang libclang-rt-14-dev pkg-config
  qt6-base-dev libqt6opengl6-dev
  zlib1g-dev libgl-dev libglu1-mesa-dev libegl-dev libgl1-mesa-dri libx11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libstb-dev libtinyobjloader-dev libfast-float-dev
  mawk groff-base
  xvfb xauth xdotool xclip imagemagick x11-utils openbox metacity
  weston qt6-wayland
  dpkg-dev file desktop-file-utils
  emscripten chromium
  qt6-image-formats-plugins shared-mime-info libglib2.0-bin xdg-utils
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
# Node.js and npm drive the browser tests. A machine may already have a Node.js of its own whose
# package brings npm along and conflicts with Debian's npm: take Debian's only where none is.
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)
if ((${#missing[@]})); then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build build -j"$(nproc)"

# The browser tests' driver for Debian's chromium; it never downloads a browser of its own.
npm ci --prefix tests/web --ignore-scripts --no-audit --no-fund --loglevel=error
