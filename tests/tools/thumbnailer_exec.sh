#!/usr/bin/env bash
# Runs the thumbnailer's Exec line as a file manager runs it: the line split into words, %i
# replaced by the model's path (and, once, by its file:// URI), %o by the output picture and %s
# by the size. Each picture must be a PNG of that size with the model in its middle: a tenth or
# more of the middle quarter differs from the corner pixel, which is background.
# Usage: thumbnailer_exec.sh THUMBNAILER_FILE VIVOVOZ MODEL...
#   VIVOVOZ replaces the program named in Exec (pass "" to run the installed one).
set -euo pipefail
thumbnailer=$1 vivovoz=$2
shift 2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

exec_line=$(sed -n 's/^Exec=//p' "$thumbnailer")
mime_types=$(sed -n 's/^MimeType=//p' "$thumbnailer")
for type in model/x-vivovoz-geo model/x-vivovoz-raw; do
  [[ ";$mime_types" == *";$type;"* ]] || { echo "FAIL: $thumbnailer lacks MimeType $type"; exit 1; }
done
read -ra words <<<"$exec_line"
[ -z "$vivovoz" ] || words[0]=$vivovoz

size=128
uri_done=0
for model in "$@"; do
  # A name with a blank, as file managers meet them: it must stay one argument.
  input="$scratch/copy of $(basename "$model")"
  cp "$model" "$input"
  given=$input
  if ((!uri_done)); then given="file://${input// /%20}"; uri_done=1; fi
  output="$scratch/thumbnail.png"
  rm -f "$output"
  argv=()
  for word in "${words[@]}"; do
    word=${word//%i/$given}
    word=${word//%o/$output}
    argv+=("${word//%s/$size}")
  done
  "${argv[@]}" || { echo "FAIL: ${argv[*]} exited with $?"; exit 1; }
  [ "$(file -b --mime-type "$output")" = image/png ] || { echo "FAIL: $output is not a PNG"; exit 1; }
  measured=$(identify -format '%w %h' "$output")
  [ "$measured" = "$size $size" ] || { echo "FAIL: $(basename "$model"): $measured, not $size x $size"; exit 1; }
  corner=$(convert "$output" -format '%[pixel:p{0,0}]' info:)
  drawn=$(convert "$output" -crop "$((size / 2))x$((size / 2))+$((size / 4))+$((size / 4))" +repage \
    -fill black -opaque "$corner" -fill white +opaque black -format '%[fx:mean]' info:)
  awk -v drawn="$drawn" 'BEGIN { exit !(drawn >= 0.1) }' ||
    { echo "FAIL: $(basename "$model"): only $drawn of the middle drawn on $corner"; exit 1; }
  echo "ok: $(basename "$model"): ${size}x$size, $drawn of the middle drawn on $corner"
done
