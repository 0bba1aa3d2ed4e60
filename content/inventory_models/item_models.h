#pragma once
// The three item models of the inventory, as closed meshes in the coordinates their ".raw" files
// hold.
//
// The candle and the sticks are drawn together, 10 units in front of the origin and tipped
// back by a quarter turn about X (the files' +Z points up on screen), turning about the
// vertical: the sticks lie as a bundle along X, the candle stands on it. Nerferty is drawn on a
// stand whose top lies at y = -3, centred on (x, z) = (0, -0.6) between four pillars 7.2 x 7.5
// apart: a grassy mound with a clipped three-tier topiary tree, all of it under a grass texture.

#include "content/inventory_models/mesh.h"

namespace inventory_content {

/// The candle: wax body with a dished top and drips, wick and flame.
Mesh Candle();

/// A bundle of seven rough sticks tied by two cords.
Mesh Sticks();

/// The grassy mound and topiary for the pillared stand.
Mesh Nerferty();

}  // namespace inventory_content
