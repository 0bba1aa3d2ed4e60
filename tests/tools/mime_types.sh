#!/usr/bin/env bash
# The shared-mime-info types of the models, as GLib (which file managers and their thumbnail
# makers use) sees them once the XML is installed: .geo by name, .raw by name and content, so
# that a camera's .raw picture stays a camera picture; the content alone names a model file
# without an ending, and leaves other text alone.
# Usage: mime_types.sh MIME_XML GEO_FILE RAW_FILE
set -euo pipefail
xml=$1 geo=$2 raw=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/mime/packages" "$scratch/files"
cp "$xml" "$scratch/mime/packages/"
update-mime-database "$scratch/mime"
cp "$geo" "$scratch/files/model.geo"
cp "$raw" "$scratch/files/model.raw"
cp "$raw" "$scratch/files/model-without-ending"
printf 'IIU\0\10\0\0\0' >"$scratch/files/camera.raw"
printf 'Notes\n1 2 3\n' >"$scratch/files/notes"

failed=0
expect() {
  local file=$1 want=$2 got
  got=$(XDG_DATA_HOME="$scratch/none" XDG_DATA_DIRS="$scratch:/usr/share" \
    gio info -a standard::content-type "$scratch/files/$file" | sed -n 's/^ *standard::content-type: //p')
  if [ "$got" = "$want" ]; then echo "ok: $file is $got"; else echo "FAIL: $file is $got, not $want"; failed=1; fi
}
expect model.geo model/x-vivovoz-geo
expect model.raw model/x-vivovoz-raw
expect camera.raw image/x-panasonic-rw
expect model-without-ending model/x-vivovoz-raw
expect notes text/plain
exit $failed
