// The two gates and the garden arch, all in black iron or black-painted timber.
//
// A wing is built in its own coordinates: origin at its hinge, axes as in the courtyard, so the
// frame's rotation about Y swings it about the hinge. At angle 0 the wings close their opening.

#include <cmath>
#include <numbers>
#include <vector>

#include "content/courtyard/layout.h"
#include "content/courtyard/models.h"
#include "content/courtyard/solids.h"
#include "content/courtyard/wall_plan.h"

namespace courtyard {
namespace {

using namespace layout;

// ---- First gate: wrought iron, hung on the wall's inner face, opening into the courtyard ----
constexpr double kWingGap = 0.02;     // half the gap between the closed wings
constexpr double kWingDepth = 0.3;    // the wings lie between z -0.3 and 0 of their hinge
constexpr double kWingBottom = 0.3;   // above the ground
constexpr double kWingRailTop = 8.8;
constexpr double kBarTop = 9.3, kSpearTop = 9.8;

// One wing from x 0 (hinge) to `length` (direction +1) or -length (direction -1), in world
// heights (converted to the hinge's frame by the caller's offset).
Mesh IronWing(double direction) {
  const double length = (kGate1RightHinge.x - kGate1LeftHinge.x) / 2 - kWingGap;
  const double d = kWingDepth;
  auto box = [&](Mesh& m, double x0, double x1, double y0, double y1, double z0, double z1,
                 FaceSet faces) {
    const double a = direction * x0, b = direction * x1;
    Box(m, {std::min(a, b), y0, z0}, {std::max(a, b), y1, z1}, faces);
  };
  Mesh m;
  const double stile = 0.3;
  box(m, 0, stile, kWingBottom, kWingRailTop + 0.2, -d, 0, kAllFaces);
  box(m, length - stile, length, kWingBottom, kWingRailTop + 0.2, -d, 0, kAllFaces);
  for (double x : {stile / 2, length - stile / 2})
    Pyramid(m, {direction * x, kWingRailTop + 0.2, -d / 2}, stile / 2, d / 2, 0.45);
  for (auto [y0, y1] : {std::pair{kWingBottom, 0.8}, {4.3, 4.6}, {kWingRailTop - 0.4, kWingRailTop}})
    box(m, stile - 0.05, length - stile + 0.05, y0, y1, -d + 0.04, -0.04, kPlusC | kMinusC | kTop | kBottom);
  const int bars = 8;
  const double half = 0.07;
  for (int i = 0; i < bars; ++i) {
    const double x = stile + (length - 2 * stile) * (i + 0.5) / bars;
    box(m, x - half, x + half, 0.6, kBarTop, -d / 2 - half, -d / 2 + half,
        kPlusA | kMinusA | kPlusC | kMinusC);
    Pyramid(m, {direction * x, kBarTop, -d / 2}, 0.13, 0.13, kSpearTop - kBarTop);
  }
  // A pair of scrolls between the lower rails, as a zig-zag of bars.
  const double y_low = 0.8, y_high = 4.3;
  std::vector<Vec3> zigzag;
  for (int i = 0; i <= bars; ++i) {
    const double x = stile + (length - 2 * stile) * i / bars;
    zigzag.push_back({direction * x, i % 2 ? y_high - 0.05 : y_low + 0.05, -d / 2});
  }
  Sweep(m, zigzag, {0, 0, 1}, 0.05, 0.05, false, false);
  return m;
}

// ---- Second gate: timber doors hung on the wall's outer face, opening outwards ----
constexpr double kDoorBottom = 0.15, kDoorTop = 7.7, kDoorThickness = 0.35;

Mesh PlankDoor(Vec3 hinge, Vec3 along, double length) {
  const Vec3 out = Gate2Inward() * -1;
  const Vec3 up{0, 1, 0};
  Mesh m;
  // The door leaf, outside the wall line, and three battens on its inner side.
  const Vec3 corner = Vec3{0, kDoorBottom - hinge.y, 0};
  // Cuboid needs (a x b) . c > 0: choose the order of along/out accordingly.
  auto cuboid = [&](Vec3 origin, Vec3 a, Vec3 b, Vec3 c, FaceSet faces) {
    if (Dot(Cross(a, b), c) > 0)
      Cuboid(m, origin, a, b, c, faces);
    else
      Cuboid(m, origin + c, a, b, c * -1, faces);
  };
  cuboid(corner, along * length, up * (kDoorTop - kDoorBottom), out * kDoorThickness, kAllFaces);
  for (double y : {1.0, 3.8, 6.6}) {
    const Vec3 origin = corner + along * 0.25 + Vec3{0, y - kDoorBottom, 0} + out * -0.15;
    cuboid(origin, along * (length - 0.5), up * 0.45, out * 0.2, kAllFaces);
  }
  return m;
}

Vec3 Ground(Vec3 p) { return {p.x, 0, p.z}; }

}  // namespace

Mesh BuildGate1LeftWing() { return IronWing(+1).Moved({0, -kGate1LeftHinge.y, 0}); }

Mesh BuildGate1RightWing() { return IronWing(-1).Moved({0, -kGate1RightHinge.y, 0}); }

Mesh BuildGate1Frame() {
  // An overthrow between the pillars: a beam over the wings and an arch of bars above it.
  Mesh m;
  const double x0 = kGate1LeftHinge.x, x1 = kGate1RightHinge.x;
  const double z0 = kSouthInnerZ + 0.02, z1 = kSouthInnerZ + 0.32, zc = (z0 + z1) / 2;
  const double beam0 = 10.0, beam1 = 10.4;
  Box(m, {x0 - 0.2, beam0, z0}, {x1 + 0.2, beam1, z1}, kTop | kBottom | kPlusC | kMinusC);
  const double span = (x1 - x0) / 2, centre = (x0 + x1) / 2, rise = 2.6;
  std::vector<Vec3> arch;
  for (int i = 0; i <= 16; ++i) {
    const double angle = std::numbers::pi * i / 16;
    arch.push_back({centre - span * std::cos(angle) * 0.97, beam1 - 0.05 + rise * std::sin(angle), zc});
  }
  Sweep(m, arch, {0, 0, 1}, 0.1, 0.1, false, false);
  for (int i = 1; i < 8; ++i) {
    const double x = x0 + (x1 - x0) * i / 8;
    const double top = beam1 + rise * std::sqrt(std::max(0.0, 1 - std::pow((x - centre) / (span * 0.97), 2)));
    Box(m, {x - 0.06, beam1 - 0.05, zc - 0.06}, {x + 0.06, top, zc + 0.06},
        kPlusA | kMinusA | kPlusC | kMinusC);
  }
  Pyramid(m, {centre, beam1 + rise + 0.05, zc}, 0.14, 0.14, 0.9);
  return m;
}

Mesh BuildGate2LeftWing() {
  const double length = Length(Ground(kGate2RightHinge) - Ground(kGate2LeftHinge)) / 2 - 0.02;
  return PlankDoor(kGate2LeftHinge, Gate2Direction(), length);
}

Mesh BuildGate2RightWing() {
  const double length = Length(Ground(kGate2RightHinge) - Ground(kGate2LeftHinge)) / 2 - 0.02;
  return PlankDoor(kGate2RightHinge, Gate2Direction() * -1, length);
}

Mesh BuildGate2Frame() {
  // A heavy lintel carrying the brickwork over the opening, and a sill on the ground.
  Mesh m;
  const Vec3 left = Ground(kGate2LeftHinge), right = Ground(kGate2RightHinge);
  const Vec3 d = Gate2Direction(), in = Gate2Inward();
  const double span = Length(right - left);
  const double depth = kWallThickness - 0.04;
  Cuboid(m, left - d * 0.6 + in * 0.02 + Vec3{0, kGate2LintelBottom, 0}, d * (span + 1.2),
         {0, kGate2LintelTop - kGate2LintelBottom, 0}, in * depth, kBottom | kPlusC | kMinusC);
  Cuboid(m, left - d * 0.3 + in * 0.02 - Vec3{0, 0.1, 0}, d * (span + 0.6), {0, 0.22, 0},
         in * depth, kTop | kPlusC | kMinusC);
  return m;
}

Mesh BuildArchway() {
  // A garden arch of square iron bars over the path: two arched ribs joined by cross bars.
  Mesh m;
  const double half_span = 2.4, post_top = 6.5, ribs = 0.9;
  std::vector<Vec3> rib;
  rib.push_back({-half_span, -0.3, 0});
  for (int i = 0; i <= 18; ++i) {
    const double angle = std::numbers::pi * i / 18;
    rib.push_back({-half_span * std::cos(angle), post_top + half_span * std::sin(angle), 0});
  }
  rib.push_back({half_span, -0.3, 0});
  const Vec3 centre{kArchCentreX, 0, kArchCentreZ};
  for (double z : {-ribs, ribs}) {
    std::vector<Vec3> placed;
    for (Vec3 p : rib) placed.push_back(p + centre + Vec3{0, 0, z});
    Sweep(m, placed, {0, 0, 1}, 0.11, 0.11, false, false);
  }
  auto cross_bar = [&](Vec3 p) {
    const Vec3 c = p + centre;
    Box(m, {c.x - 0.06, c.y - 0.06, c.z - ribs}, {c.x + 0.06, c.y + 0.06, c.z + ribs},
        kPlusA | kMinusA | kTop | kBottom);
  };
  for (double y = 1.0; y < post_top; y += 1.1) {
    cross_bar({-half_span, y, 0});
    cross_bar({half_span, y, 0});
  }
  for (int i = 1; i < 9; ++i) {
    const double angle = std::numbers::pi * i / 9;
    cross_bar({-half_span * std::cos(angle), post_top + half_span * std::sin(angle), 0});
  }
  return m;
}

}  // namespace courtyard
