// ComputeNormal: the unit normal of a triangle, shared by the model loaders and DrawTriangle.

#include <cmath>

#include "component/RVX_Vivovoz.h"

namespace vivovoz {

void RAVAZazidez::ComputeNormal(const TVertex& p1, const TVertex& p2, const TVertex& p3, TVertex& n) {
  const float ux = p2.X - p1.X, uy = p2.Y - p1.Y, uz = p2.Z - p1.Z;
  const float vx = p3.X - p1.X, vy = p3.Y - p1.Y, vz = p3.Z - p1.Z;
  n.X = uy * vz - uz * vy;
  n.Y = uz * vx - ux * vz;
  n.Z = ux * vy - uy * vx;
  const double length = std::sqrt(double{n.X} * n.X + double{n.Y} * n.Y + double{n.Z} * n.Z);
  if (length == 0) return;  // corners on one line: n keeps the zero cross product
  n.X = static_cast<float>(n.X / length);
  n.Y = static_cast<float>(n.Y / length);
  n.Z = static_cast<float>(n.Z / length);
}

}  // namespace vivovoz
