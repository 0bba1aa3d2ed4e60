// The well on the paved court: a round brick shaft, two posts carrying a tiled roof, an axle with
// a crank, and the rope with its bucket. All five parts are drawn at Y kWellDrawnAtY.

#include <cmath>
#include <numbers>

#include "content/courtyard/layout.h"
#include "content/courtyard/models.h"
#include "content/courtyard/solids.h"

namespace courtyard {
namespace {

using namespace layout;

constexpr int kSides = 16;
constexpr double kOuterRadius = 2.2, kInnerRadius = 1.6, kRimTop = 2.6, kShaftBottom = -2.0;
constexpr double kPostX = 1.9, kPostHalf = 0.18, kPostTop = 8.42;
constexpr double kAxleY = 5.2, kAxleRadius = 0.13, kAxleEnd = 2.7;
constexpr double kRidgeY = 8.6, kEavesY = 6.9, kEavesZ = 2.7, kRoofHalfX = 2.9;

const Vec3 kCentre{kCourtCentreX, 0, kCourtCentreZ};

// Everything is built around the well's centre on the ground, then lifted by the frame's offset.
Mesh Placed(const Mesh& m) { return m.Moved(kCentre + Vec3{0, -kWellDrawnAtY, 0}); }

Vec3 OnCircle(double radius, int i, double y) {
  const double angle = 2 * std::numbers::pi * i / kSides;
  return {radius * std::cos(angle), y, -radius * std::sin(angle)};
}

}  // namespace

Mesh BuildWellBase() {
  // Outer wall from inside the court slab up to the rim, the rim's top, the shaft down to its
  // floor. OnCircle runs counter-clockwise seen from above.
  Mesh m;
  const double bottom = kCourtTop - 0.1;
  for (int i = 0; i < kSides; ++i) {
    const int j = i + 1;
    Patch(m, OnCircle(kOuterRadius, i, bottom), OnCircle(kOuterRadius, j, bottom),
          OnCircle(kOuterRadius, j, kRimTop), OnCircle(kOuterRadius, i, kRimTop), 1, 1);
    m.Quad(OnCircle(kOuterRadius, i, kRimTop), OnCircle(kOuterRadius, j, kRimTop),
           OnCircle(kInnerRadius, j, kRimTop), OnCircle(kInnerRadius, i, kRimTop));
    Patch(m, OnCircle(kInnerRadius, j, kShaftBottom), OnCircle(kInnerRadius, i, kShaftBottom),
          OnCircle(kInnerRadius, i, kRimTop), OnCircle(kInnerRadius, j, kRimTop), 1, 3);
  }
  for (int i = 1; i + 1 < kSides; ++i)
    m.Triangle(OnCircle(kInnerRadius, 0, kShaftBottom), OnCircle(kInnerRadius, i, kShaftBottom),
               OnCircle(kInnerRadius, i + 1, kShaftBottom));
  return Placed(m);
}

Mesh BuildWellPosts() {
  Mesh m;
  for (double x : {-kPostX, kPostX})
    Box(m, {x - kPostHalf, kRimTop - 0.2, -kPostHalf}, {x + kPostHalf, kPostTop, kPostHalf}, kAllFaces);
  // Ridge beam under the roof's ridge, resting on the posts.
  Box(m, {-kRoofHalfX + 0.3, kPostTop - 0.3, -0.12}, {kRoofHalfX - 0.3, kPostTop, 0.12}, kAllFaces);
  return Placed(m);
}

Mesh BuildWellRoof() {
  // Two tiled slopes meeting at the ridge, and the gable boards.
  Mesh m;
  const Tiling tiles{1.45, 1.7};
  TiledPatch(m, {-kRoofHalfX, kEavesY, kEavesZ}, {kRoofHalfX, kEavesY, kEavesZ}, {kRoofHalfX, kRidgeY, 0},
             {-kRoofHalfX, kRidgeY, 0}, tiles);
  TiledPatch(m, {kRoofHalfX, kEavesY, -kEavesZ}, {-kRoofHalfX, kEavesY, -kEavesZ}, {-kRoofHalfX, kRidgeY, 0},
             {kRoofHalfX, kRidgeY, 0}, tiles);
  for (double x : {-kPostX - kPostHalf - 0.02, kPostX + kPostHalf + 0.02}) {
    const double slope = (kRidgeY - kEavesY) / kEavesZ;
    const double z = 1.6, y = kRidgeY - slope * z - 0.02;
    const double sign = x < 0 ? -1 : 1;
    // Gable board facing outwards (the loader shows its other side too).
    if (sign > 0)
      m.Triangle({x, y, z}, {x, y, -z}, {x, kRidgeY - 0.03, 0});
    else
      m.Triangle({x, y, -z}, {x, y, z}, {x, kRidgeY - 0.03, 0});
  }
  return Placed(m);
}

Mesh BuildWellHandle() {
  // The axle through both posts, and a crank outside the east post.
  Mesh m;
  Frustum(m, {-kAxleEnd + 0.3, kAxleY, 0}, {kAxleEnd - 0.05, kAxleY, 0}, kAxleRadius, kAxleRadius, 8, 1, true,
          false);
  const double arm_x = kAxleEnd - 0.1;
  Box(m, {arm_x - 0.1, kAxleY - 1.0, -0.12}, {arm_x + 0.1, kAxleY + 0.15, 0.12}, kAllFaces);
  Frustum(m, {arm_x, kAxleY - 0.85, 0}, {arm_x + 0.7, kAxleY - 0.85, 0}, 0.09, 0.09, 6, 1, false, true);
  return Placed(m);
}

Mesh BuildWellRope() {
  // Rope wound on a drum on the axle, hanging down to a bucket above the shaft.
  Mesh m;
  Frustum(m, {-1.0, kAxleY, 0}, {1.0, kAxleY, 0}, 0.34, 0.34, 10, 4, true, true);
  const double rope_x = 0.3, bucket_top = 3.6;
  Frustum(m, {rope_x, kAxleY - 0.3, 0.0}, {rope_x, bucket_top + 0.3, 0.0}, 0.05, 0.05, 5, 1, false, false);
  // Bucket handle and bucket.
  Sweep(m, {{rope_x - 0.38, bucket_top - 0.02, 0}, {rope_x - 0.2, bucket_top + 0.3, 0},
            {rope_x + 0.2, bucket_top + 0.3, 0}, {rope_x + 0.38, bucket_top - 0.02, 0}},
        {0, 0, 1}, 0.03, 0.03, false, false);
  Frustum(m, {rope_x, bucket_top - 0.8, 0}, {rope_x, bucket_top, 0}, 0.32, 0.4, 10, 2, true, true);
  return Placed(m);
}

}  // namespace courtyard
