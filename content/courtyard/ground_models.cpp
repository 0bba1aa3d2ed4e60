// The ground: lawn and meadow, gravel paths, the paved court around the well.

#include <cmath>
#include <vector>

#include "content/courtyard/layout.h"
#include "content/courtyard/models.h"
#include "content/courtyard/solids.h"
#include "content/courtyard/wall_plan.h"

namespace courtyard {
namespace {

using namespace layout;

// Lawn: one quad shows 3 by 3 units of grass (about 85 cm).
constexpr double kGrassTile = 3.0;
constexpr double kGrassMinX = -102, kGrassMaxX = 72, kGrassMinZ = -93, kGrassMaxZ = 90;

// Gravel: one quad shows about 1.8 by 1.8 units.
constexpr double kGravelTile = 1.8;

// A strip of path along the polyline `points` (ground XZ), mitred at the bends, laid at
// kPathHeight, two quads across.
void AddPathStrip(Mesh& mesh, const std::vector<Vec3>& points) {
  const size_t n = points.size();
  std::vector<Vec3> left, right;
  for (size_t i = 0; i < n; ++i) {
    const Vec3 in = Normalized(points[i] - points[i == 0 ? 0 : i - 1]);
    const Vec3 out = Normalized(points[i + 1 < n ? i + 1 : i] - points[i]);
    const Vec3 tangent = Normalized((i == 0 ? out : in) + (i + 1 == n ? in : out));
    const Vec3 segment = i + 1 < n ? out : in;
    const Vec3 across{-tangent.z, 0, tangent.x};  // to the right of the direction of travel
    const double mitre = 1.0 / Dot(across, Vec3{-segment.z, 0, segment.x});
    const Vec3 offset = across * (kPathHalfWidth * mitre);
    const Vec3 centre{points[i].x, kPathHeight, points[i].z};
    left.push_back(centre - offset);
    right.push_back(centre + offset);
  }
  for (size_t i = 0; i + 1 < n; ++i) {
    const double length = Length(points[i + 1] - points[i]);
    const int steps = std::max(1, static_cast<int>(std::lround(length / kGravelTile)));
    // Across the path in s, along it in t; counter-clockwise seen from above.
    const Vec3 mid0 = (left[i] + right[i]) * 0.5, mid1 = (left[i + 1] + right[i + 1]) * 0.5;
    Patch(mesh, left[i], mid0, mid1, left[i + 1], 1, steps);
    Patch(mesh, mid0, right[i], right[i + 1], mid1, 1, steps);
  }
}

}  // namespace

Mesh BuildGrass() {
  Mesh mesh;
  const int nx = static_cast<int>(std::lround((kGrassMaxX - kGrassMinX) / kGrassTile));
  const int nz = static_cast<int>(std::lround((kGrassMaxZ - kGrassMinZ) / kGrassTile));
  for (int j = 0; j < nz; ++j)
    for (int i = 0; i < nx; ++i) {
      const double x0 = kGrassMinX + i * kGrassTile, x1 = x0 + kGrassTile;
      const double z0 = kGrassMinZ + j * kGrassTile, z1 = z0 + kGrassTile;
      mesh.Quad({x0, 0, z1}, {x1, 0, z1}, {x1, 0, z0}, {x0, 0, z0});
    }
  return mesh;
}

Mesh BuildPath() {
  Mesh mesh;
  const double court_south = kCourtCentreZ + kCourtHalfSize;
  const double court_north = kCourtCentreZ - kCourtHalfSize;
  const double court_east = kCourtCentreX + kCourtHalfSize;
  const double gate_x = (layout::kGate1LeftHinge.x + layout::kGate1RightHinge.x) / 2;
  // From the meadow behind the start through the first gate to the court.
  AddPathStrip(mesh, {{gate_x, 0, 66}, {gate_x, 0, 48}, {kCourtCentreX, 0, court_south - 1}});
  // From the court under the arch, between the trees, out through the second gate.
  const Vec3 gate2 = (Vec3{kGate2LeftHinge.x, 0, kGate2LeftHinge.z} +
                      Vec3{kGate2RightHinge.x, 0, kGate2RightHinge.z}) * 0.5;
  const Vec3 inward = Gate2Inward();
  AddPathStrip(mesh, {{kCourtCentreX, 0, court_north + 1},
                      {kCourtCentreX, 0, 0},
                      {-12.5, 0, -7},
                      {-17.0, 0, -13.5},
                      gate2 + inward * 5.0,
                      gate2 - inward * 9.0});
  // From the court to the chapel door.
  AddPathStrip(mesh, {{court_east - 1, 0, kCourtCentreZ - 2},
                      {6, 0, 13},
                      {kChapelWestX + 0.5, 0, (kChapelSouthZ + kChapelNorthZ) / 2}});
  return mesh;
}

Mesh BuildCourt() {
  Mesh mesh;
  const double h = kCourtHalfSize;
  Box(mesh, {kCourtCentreX - h, 0, kCourtCentreZ - h}, {kCourtCentreX + h, kCourtTop, kCourtCentreZ + h},
      kNoBottom, {3.5, 3.5});
  return mesh.Moved({0, -kCourtDrawnAtY, 0});
}

}  // namespace courtyard
