#pragma once
// The item textures, 128 x 128 pixels each, tiling seamlessly where a texture repeats.

#include "content/inventory_models/bmp_file.h"

namespace inventory_content {

/// "yum.BMP": honey-coloured candle wax with soft vertical runs.
Picture CandleWax();

/// "grass.bmp": dense green grass.
Picture Grass();

/// "wmarble.bmp": white marble with grey veins across the diagonal, the line the sphere samples
/// (its texture coordinates are s = t = object x).
Picture WhiteMarble();

/// "apoc.bmp": a burning sky over black hills with a white-hot sun, composed to fill the
/// triangle that shows it (full width at the bottom row, apex at the middle of the top row).
Picture Apocalypse();

}  // namespace inventory_content
