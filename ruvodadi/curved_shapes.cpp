// Sphere, cylinder and torus, tessellated into patches with smooth (per-corner) normals.
// Every face is emitted so that its corners run counter-clockwise seen from outside: the
// corners of a patch go first along the surface's first parameter, then along the second,
// and the cross product of those two directions points outwards.

#include <array>

#include "ruvodadi/RUVODadi.h"
#include "ruvodadi/shape_geometry.h"

namespace ruvodadi {
namespace {

constexpr int kRoundSteps = 32;  // steps once round an axis
constexpr int kSphereStacks = 16;
constexpr int kTubeSteps = 16;

// Sine and cosine of `steps` + 1 equal steps once round, the last equal to the first.
template <int steps>
struct Circle {
  std::array<double, steps + 1> sin{}, cos{};
  Circle() {
    for (int i = 0; i <= steps; ++i) {
      const double angle = 2 * kPi * (i % steps) / steps;
      sin[i] = std::sin(angle);
      cos[i] = std::cos(angle);
    }
  }
};

// Point of the unit sphere at longitude step `slice` (from +Z towards +X) and latitude step
// `stack` (from the lower pole, 0, to the upper one, kSphereStacks).
Vec3 SpherePoint(const Circle<kRoundSteps>& round, int slice, int stack) {
  if (stack == 0) return {0, -1, 0};
  if (stack == kSphereStacks) return {0, 1, 0};
  const double latitude = kPi * stack / kSphereStacks - kPi / 2;
  const double ring = std::cos(latitude);
  return {ring * round.sin[slice], std::sin(latitude), ring * round.cos[slice]};
}

void SphereCorner(const Circle<kRoundSteps>& round, double radius, int slice, int stack) {
  const Vec3 n = SpherePoint(round, slice, stack);
  EmitCorner(double(slice) / kRoundSteps, double(stack) / kSphereStacks, n, radius * n);
}

}  // namespace
}  // namespace ruvodadi

using namespace ruvodadi;

extern "C" void DrawSphere(double radius) {
  if (!IsDrawableSize(radius)) return;
  KeepCurrentAttributes keep;
  static const Circle<kRoundSteps> round;
  glBegin(GL_TRIANGLES);
  for (int stack = 0; stack < kSphereStacks; ++stack) {
    for (int slice = 0; slice < kRoundSteps; ++slice) {
      // The patch a b c d; at a pole two of its corners meet and one triangle remains.
      if (stack > 0) {
        SphereCorner(round, radius, slice, stack);          // a
        SphereCorner(round, radius, slice + 1, stack);      // b
        SphereCorner(round, radius, slice + 1, stack + 1);  // c
      }
      if (stack + 1 < kSphereStacks) {
        SphereCorner(round, radius, slice, stack);          // a
        SphereCorner(round, radius, slice + 1, stack + 1);  // c
        SphereCorner(round, radius, slice, stack + 1);      // d
      }
    }
  }
  glEnd();
}

extern "C" void DrawCylinder(double radius, double length) {
  if (!IsDrawableSize(radius) || !IsDrawableSize(length)) return;
  KeepCurrentAttributes keep;
  static const Circle<kRoundSteps> round;
  const double top = length / 2;
  auto rim = [&](int i, double y) { return Vec3{radius * round.sin[i], y, radius * round.cos[i]}; };

  glBegin(GL_QUADS);
  for (int i = 0; i < kRoundSteps; ++i) {
    const Vec3 n0{round.sin[i], 0, round.cos[i]}, n1{round.sin[i + 1], 0, round.cos[i + 1]};
    const double s0 = double(i) / kRoundSteps, s1 = double(i + 1) / kRoundSteps;
    EmitCorner(s0, 0, n0, rim(i, -top));
    EmitCorner(s1, 0, n1, rim(i + 1, -top));
    EmitCorner(s1, 1, n1, rim(i + 1, top));
    EmitCorner(s0, 1, n0, rim(i, top));
  }
  glEnd();

  // Caps, as triangles round their centres (separate triangles rather than polygons or fans:
  // Mesa 22 crashes replaying a display list of quads followed by two polygons in feedback
  // mode). Going round towards +X turns counter-clockwise seen from above, so the top cap
  // takes the rim in that order and the bottom cap in the opposite one.
  glBegin(GL_TRIANGLES);
  for (int i = 0; i < kRoundSteps; ++i) {
    for (const double y : {top, -top}) {
      const Vec3 normal{0, y > 0 ? 1.0 : -1.0, 0};
      const int first = y > 0 ? i : i + 1, second = y > 0 ? i + 1 : i;
      EmitCorner(0.5, 0.5, normal, {0, y, 0});
      EmitCorner(0.5 + 0.5 * round.sin[first], 0.5 + 0.5 * round.cos[first] * normal.y, normal, rim(first, y));
      EmitCorner(0.5 + 0.5 * round.sin[second], 0.5 + 0.5 * round.cos[second] * normal.y, normal, rim(second, y));
    }
  }
  glEnd();
}

extern "C" void DrawTorus(double inner_radius, double outer_radius) {
  if (!IsDrawableSize(inner_radius) || !IsDrawableSize(outer_radius)) return;
  KeepCurrentAttributes keep;
  static const Circle<kRoundSteps> ring;
  static const Circle<kTubeSteps> tube;
  // Corner at ring step u (round Z from +X towards +Y) and tube step v (from the outer equator
  // towards +Z).
  auto corner = [&](int u, int v) {
    const Vec3 n{tube.cos[v] * ring.cos[u], tube.cos[v] * ring.sin[u], tube.sin[v]};
    const Vec3 centre{outer_radius * ring.cos[u], outer_radius * ring.sin[u], 0};
    EmitCorner(double(u) / kRoundSteps, double(v) / kTubeSteps, n, centre + inner_radius * n);
  };
  // Each patch as two triangles, so that the colours across it do not depend on how the
  // driver splits a quad.
  glBegin(GL_TRIANGLES);
  for (int u = 0; u < kRoundSteps; ++u) {
    for (int v = 0; v < kTubeSteps; ++v) {
      corner(u, v);
      corner(u + 1, v);
      corner(u + 1, v + 1);
      corner(u, v);
      corner(u + 1, v + 1);
      corner(u, v + 1);
    }
  }
  glEnd();
}
