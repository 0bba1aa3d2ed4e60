#!/usr/bin/env bash
# The shared-mime-info types of the models, as GLib (which file managers and their thumbnail
# makers use) sees them once the XML is installed: .geo by name, .raw by content, so that a
# camera's .raw picture stays a camera picture and binary .raw files (noise, audio samples)
# are not claimed by their ending alone; the content alone names a model file without an
# ending, and leaves other text alone.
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
# Binary .raw files of other programs: bytes of a fixed pseudo-random sequence, and 16-bit audio
# samples of a tone (both hold blanks and line-end bytes early, as binary data does).
LC_ALL=C awk 'BEGIN { srand(7); for (i = 0; i < 4096; i++) printf "%c", int(rand() * 256) }' >"$scratch/files/noise.raw"
LC_ALL=C awk 'BEGIN { for (i = 0; i < 4410; i++) { s = int(12000 * sin(6.2831853 * 440 * i / 44100)); if (s < 0) s += 65536
             printf "%c%c", s % 256, int(s / 256) } }' >"$scratch/files/tone.raw"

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
# not_model FILE: GLib gives FILE a type other than the model's.
not_model() {
  local got
  got=$(XDG_DATA_HOME="$scratch/none" XDG_DATA_DIRS="$scratch:/usr/share" \
    gio info -a standard::content-type "$scratch/files/$1" | sed -n 's/^ *standard::content-type: //p')
  if [ -n "$got" ] && [ "$got" != model/x-vivovoz-raw ]; then echo "ok: $1 is $got"; else echo "FAIL: $1 is '$got'"; failed=1; fi
}
not_model noise.raw
not_model tone.raw
expect model-without-ending model/x-vivovoz-raw
expect notes text/plain
exit $failed
