#!/usr/bin/env bash
# Sets everything up (scripts/setup.sh) and opens the walk-through.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
exec build/bin/walkthrough
