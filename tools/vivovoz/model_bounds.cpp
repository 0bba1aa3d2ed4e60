#include "tools/vivovoz/model_bounds.h"

#include <algorithm>
#include <cmath>

namespace vivovoz::tool {

ModelBounds BoundsOfFaces(const convert::Mesh& mesh) {
  TVertex low{mesh.positions[mesh.corners.front()]}, high = low;
  for (uint32_t corner : mesh.corners) {
    const TVertex& p = mesh.positions[corner];
    low = {std::min(low.X, p.X), std::min(low.Y, p.Y), std::min(low.Z, p.Z)};
    high = {std::max(high.X, p.X), std::max(high.Y, p.Y), std::max(high.Z, p.Z)};
  }
  // In double: the sides of a box far larger than a float's range of exact sums stay finite.
  const double dx = double{high.X} - low.X, dy = double{high.Y} - low.Y, dz = double{high.Z} - low.Z;
  return {{static_cast<float>((double{low.X} + high.X) / 2), static_cast<float>((double{low.Y} + high.Y) / 2),
           static_cast<float>((double{low.Z} + high.Z) / 2)},
          {static_cast<float>(dx / 2), static_cast<float>(dy / 2), static_cast<float>(dz / 2)},
          static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz) / 2)};
}

}  // namespace vivovoz::tool
