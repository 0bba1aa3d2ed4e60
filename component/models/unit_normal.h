#pragma once
// The unit normal of a triangle, as both model loaders and single triangles use it.

#include "component/vivovoz_types.h"

namespace vivovoz::models {

/// n = (p2 - p1) x (p3 - p1) (right-handed), divided by its length computed in double
/// precision. When the length is exactly 0 (a degenerate triangle) n is the zero cross
/// product, undivided. Reads p1..p3, writes only n; never fails.
void UnitNormal(const TVertex& p1, const TVertex& p2, const TVertex& p3, TVertex& n);

}  // namespace vivovoz::models
