#!/usr/bin/env bash
# Installs what building and running needs and builds (scripts/setup.sh), then opens the
# walk-through.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
exec build/bin/walkthrough
