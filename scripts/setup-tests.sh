#!/usr/bin/env bash
# Adds what the tests need to what scripts/setup.sh installs, then runs scripts/setup.sh, which
# now configures and builds the tests too: GoogleTest and Google Benchmark, clang and its
# sanitizer run-times for the fuzzers, Xvfb with the X tools the end-to-end tests drive the
# windows with, window managers and a Wayland compositor, and the package checkers.
# Usage: scripts/setup-tests.sh [extra cmake options]
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  libx11-dev xvfb xauth xdotool xclip imagemagick x11-utils openbox metacity
  weston qt6-wayland
  groff-base file dpkg-dev lintian appstream desktop-file-utils
  shared-mime-info libglib2.0-bin xdg-utils
)
scripts/install-packages.sh "${packages[@]}"
exec scripts/setup.sh "$@"
