#!/usr/bin/env bash
# Every file the build generates for the programs passes `vivovoz check` without a warning.
# Usage: check_shipped_content.sh VIVOVOZ SHARE_DIR
set -euo pipefail
vivovoz=$1 share=$2
shopt -s nullglob
files=("$share"/drive_c/objects/models/*.geo "$share"/drive_c/objects/textures/*.bmp
       "$share"/inventory/*.raw "$share"/inventory/*.[bB][mM][pP] "$share"/inventory/*.rtf)
[ "${#files[@]}" -ge 37 ] || { echo "only ${#files[@]} content files under $share"; exit 1; }
warnings=$("$vivovoz" check "${files[@]}" 2>&1 >/dev/null)
[ -z "$warnings" ] || { echo "$warnings"; exit 1; }
echo "${#files[@]} content files pass"
