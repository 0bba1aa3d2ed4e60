/*
 * Takes the cross product of two edge vectors that share p1, then scales it to length 1; swapping
 * p2 and p3 flips the normal.
 */
#include "component/models/unit_normal.h"

#include <cmath>

namespace vivovoz::models {

void UnitNormal(const TVertex& p1, const TVertex& p2, const TVertex& p3, TVertex& n) {
  // The edges are copied before n is written, so n may be the same object as one of the points.
  const TVertex u{p2.X - p1.X, p2.Y - p1.Y, p2.Z - p1.Z};
  const TVertex v{p3.X - p1.X, p3.Y - p1.Y, p3.Z - p1.Z};
  // Products in double, stored as floats like every TVertex.
  n.X = static_cast<float>(double{u.Y} * v.Z - double{u.Z} * v.Y);
  n.Y = static_cast<float>(double{u.Z} * v.X - double{u.X} * v.Z);
  n.Z = static_cast<float>(double{u.X} * v.Y - double{u.Y} * v.X);
  const double x = n.X, y = n.Y, z = n.Z;
  const double length = std::sqrt(x * x + y * y + z * z);
  if (length == 0) return;
  n.X = static_cast<float>(x / length);
  n.Y = static_cast<float>(y / length);
  n.Z = static_cast<float>(z / length);
}

}  // namespace vivovoz::models
