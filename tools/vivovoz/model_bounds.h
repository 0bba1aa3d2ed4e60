#pragma once
// The box around a model's faces, from which the tool frames a model: `vivovoz render model`
// for a still picture and `vivovoz view` for its orbiting camera.

#include "component/vivovoz_types.h"
#include "tools/vivovoz/model_mesh.h"

namespace vivovoz::tool {

/// The box around a model's faces.
struct ModelBounds {
  TVertex centre;
  TVertex half_size;  // half the box's width, height and depth
  float radius = 0;   // half the box's diagonal: its bounding sphere; 0 for a model that is one point
};

/// The bounds of the corners that `mesh`'s faces use (vertices no face uses do not count).
/// `mesh` must have at least one face.
ModelBounds BoundsOfFaces(const convert::Mesh& mesh);

}  // namespace vivovoz::tool
