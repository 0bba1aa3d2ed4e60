// A lantern on a post by the court (loaded with the courtyard, kept for later use).

#include "content/courtyard/layout.h"
#include "content/courtyard/models.h"
#include "content/courtyard/solids.h"

namespace courtyard {

Mesh BuildLamp() {
  using namespace layout;
  Mesh m;
  const double x = kCourtCentreX + kCourtHalfSize + 1.2, z = kCourtCentreZ + kCourtHalfSize + 1.2;
  Box(m, {x - 0.35, 0, z - 0.35}, {x + 0.35, 0.6, z + 0.35}, kNoBottom);
  Box(m, {x - 0.12, 0.6, z - 0.12}, {x + 0.12, 5.6, z + 0.12}, kAllFaces & ~(kBottom | kTop));
  // The lantern: a base plate, glass sides between corner posts, a pyramid hood and a finial.
  Box(m, {x - 0.4, 5.6, z - 0.4}, {x + 0.4, 5.75, z + 0.4}, kAllFaces);
  Box(m, {x - 0.3, 5.75, z - 0.3}, {x + 0.3, 6.65, z + 0.3}, kAllFaces & ~(kBottom | kTop));
  for (double dx : {-0.3, 0.3})
    for (double dz : {-0.3, 0.3})
      Box(m, {x + dx - 0.05, 5.75, z + dz - 0.05}, {x + dx + 0.05, 6.65, z + dz + 0.05},
          kAllFaces & ~(kBottom | kTop));
  Box(m, {x - 0.42, 6.65, z - 0.42}, {x + 0.42, 6.75, z + 0.42}, kAllFaces);
  Pyramid(m, {x, 6.75, z}, 0.42, 0.42, 0.5);
  Frustum(m, {x, 7.2, z}, {x, 7.5, z}, 0.06, 0.06, 6, 1, false, true);
  return m;
}

}  // namespace courtyard
