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
