#!/usr/bin/env bash
# Installs what building and running needs and builds (scripts/setup.sh), then opens the
# inventory in its content folder, where it reads its models, textures and descriptions by bare
# name.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cd build/share/vivovoz/inventory
exec ../../../bin/inventory
