#pragma once
// The two programs' launcher icons, drawn from simple shapes so the build makes them the same
// every time: the walk-through's is a crenellated wall with an arched gate under a night sky,
// the inventory's a spiked ball on a chain against the inventory's sky blue, the model viewer's
// a lit cube inside the corners of its bounding box on slate grey.

#include <cstdint>
#include <vector>

namespace icons {

struct Rgb {
  float r, g, b;
};

/// The colour of the walk-through's icon at (u, v), both 0..1 from the top-left corner.
Rgb WalkthroughIconAt(float u, float v);

/// The colour of the inventory's icon at (u, v), both 0..1 from the top-left corner.
Rgb InventoryIconAt(float u, float v);

/// The colour of the model viewer's icon at (u, v), both 0..1 from the top-left corner.
Rgb ViewerIconAt(float u, float v);

/// A size x size RGB picture (top row first, 3 bytes a pixel) of `picture`, each pixel the mean
/// of 4 x 4 samples so edges are smooth at every size. `size` must be positive.
std::vector<uint8_t> RenderIcon(Rgb (*picture)(float u, float v), int size);

}  // namespace icons
