#!/usr/bin/env bash
# Sets up what building and running the programs needs on a fresh Debian 12, and nothing more:
# the compiler, CMake, Qt and Mesa (software OpenGL where there is no GPU), then configures and
# builds the programs, the tool and the generated content in build/. The tests' tools are
# scripts/setup-tests.sh's, the browser build's scripts/setup-web.sh's; when their packages are
# installed, this build also builds the tests and benchmarks they enable.
# Usage: scripts/setup.sh [extra cmake options]
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  cmake ninja-build g++
  qt6-base-dev libqt6opengl6-dev qt6-image-formats-plugins
  zlib1g-dev libgl-dev libglu1-mesa-dev libegl-dev libgl1-mesa-dri
  libtinyobjloader-dev libfast-float-dev
  # Faces that fontconfig gives for the fonts descriptions name (a serif and a monospace for
  # "Times New Roman" and "Courier New"), whatever else the machine has.
  fonts-dejavu-core fonts-liberation2
)
scripts/install-packages.sh "${packages[@]}"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build build -j"$(nproc)"
