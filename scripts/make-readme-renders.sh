#!/usr/bin/env bash
# Regenerates the pictures the README shows, headless, from the built programs' own code.
# Usage: scripts/make-readme-renders.sh   (after scripts/setup.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
tool=build/bin/vivovoz
out=docs/renders
mkdir -p "$out"
"$tool" render walkthrough --detail highest -o "$out/walkthrough-start-highest.png"
"$tool" render walkthrough --detail ultra-low -o "$out/walkthrough-start-ultra-low.png"
"$tool" render walkthrough --detail highest --keys F1*90,Up*24,Left*20 -o "$out/walkthrough-inside.png"
items=()
for item in 0 1 2 3 4 5; do
  "$tool" render inventory --item "$item" --frames 4 --size 256x256 -o "$out/inventory-item-$item.png"
  items+=("$out/inventory-item-$item.png")
done
convert "${items[@]}" +append "$out/inventory-items.png"
rm "${items[@]}"

# Model thumbnails as file managers show them (`vivovoz render model`, the thumbnailer's command).
thumbs=()
for model in drive_c/objects/models/Well-bas.geo drive_c/objects/models/archway.geo \
  drive_c/objects/models/tree2.geo drive_c/objects/models/gateleft.geo inventory/candle.raw inventory/nerferty.raw; do
  thumb="$out/thumbnail-$(basename "$model").png"
  "$tool" render model "build/share/vivovoz/$model" -s 128 -o "$thumb"
  thumbs+=("$thumb")
done
convert "${thumbs[@]}" +append "$out/model-thumbnails.png"
rm "${thumbs[@]}"

# A model made in another program: the bench of docs/examples, converted and put on the well's
# court in place of the well's crank, in a copy of the content.
drive=$(mktemp -d)
trap 'rm -rf "$drive"' EXIT
cp -r build/share/vivovoz/drive_c/. "$drive"
"$tool" convert docs/examples/bench.obj "$drive/objects/models/Well-han.geo"
VIVOVOZ_DRIVE_C="$drive" "$tool" render walkthrough --detail highest --keys F1*90,Up*15,F3*4,Right*7 \
  -o "$out/imported-model.png"

# The viewer is a window: run it on a virtual display and take pictures of its window, once as
# it opens a model and once after a save that does not load.
cp build/share/vivovoz/drive_c/objects/models/gatemain.geo "$drive/gatemain.geo"
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" bash -s "$PWD/$tool" "$drive" "$PWD/$out" <<'SHOTS'
set -euo pipefail
tool=$1 dir=$2 out=$3
cd "$dir"
"$tool" view --material Pewter gatemain.geo 2>/dev/null &
viewer=$!
trap 'kill $viewer 2>/dev/null || true' EXIT
id=$(xdotool search --sync --onlyvisible --name 'vivovoz view$' | head -n1)
sleep 1
xdotool key Left Left Left
sleep 0.5
import -window "$id" "$out/viewer.png"
printf 'First gate, overthrow\r\n137\r\n-14 10 -37.94\r\n-5.149 10 ten\r\n' >gatemain.geo.new
mv gatemain.geo.new gatemain.geo
sleep 1
import -window "$id" "$out/viewer-error.png"
SHOTS
