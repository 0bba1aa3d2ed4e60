/*
 * Places points, turns profiles into triangles and supplies repeatable pseudo-random numbers. A
 * caller chains rotations and translations with Then and hands the result to AddLathe, which
 * computes each corner in the lathe's own frame, places it and appends the triangles to the
 * caller's mesh. Nothing is kept between calls.
 */
#include "content/inventory_models/mesh.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace inventory_content {

Vec3 Placement::Apply(const Vec3& p) const {
  return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + offset.x,
          m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + offset.y,
          m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + offset.z};
}

Placement Placement::Then(const Placement& inner) const {
  Placement out;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      // A new Placement starts as the identity, so the entry must be cleared before summing.
      out.m[i][j] = 0;
      for (int k = 0; k < 3; ++k) out.m[i][j] += m[i][k] * inner.m[k][j];
    }
  // The inner offset is itself turned and moved by this placement, as R(Sp + t) + u = RSp + (Rt +
  // u).
  out.offset = Apply(inner.offset);
  return out;
}

namespace {

// Rotation in the plane of axes (i, j), turning i towards j.
Placement PlaneRotation(int i, int j, double degrees) {
  // The third axis keeps its identity row and column.
  const double rad = degrees * std::numbers::pi / 180.0;
  Placement p;
  p.m[i][i] = std::cos(rad);
  p.m[i][j] = -std::sin(rad);
  p.m[j][i] = std::sin(rad);
  p.m[j][j] = std::cos(rad);
  return p;
}

// The length of the cross product of two edges, which is twice the triangle's area.
double Area2(const Vec3& a, const Vec3& b, const Vec3& c) {
  const Vec3 u{b.x - a.x, b.y - a.y, b.z - a.z}, v{c.x - a.x, c.y - a.y, c.z - a.z};
  const Vec3 n{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
  return std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
}

void AddIfNotFlat(Mesh& mesh, const Vec3& a, const Vec3& b, const Vec3& c) {
  // Where the profile meets the axis, two corners of a quad coincide and one of its triangles
  // collapses. The small threshold also catches areas that rounding leaves just above zero.
  if (Area2(a, b, c) > 1e-12) mesh.push_back({a, b, c});
}

}  // namespace

Placement RotationX(double degrees) { return PlaneRotation(1, 2, degrees); }
// The pair is (2, 0), not (0, 2): a right-handed turn about Y carries Z towards X, and swapping
// them would reverse it.
Placement RotationY(double degrees) { return PlaneRotation(2, 0, degrees); }
Placement RotationZ(double degrees) { return PlaneRotation(0, 1, degrees); }

Placement Translation(double x, double y, double z) {
  Placement p;
  p.offset = {x, y, z};
  return p;
}

void AddLathe(Mesh& mesh, const std::vector<ProfilePoint>& profile, int segments, const Placement& place,
              RadiusScale radius_scale) {
  // Angle 0 faces +Z and grows towards +X, so along a ring the surface runs left to right as
  // seen from outside, and the profile runs upwards: quads come out counter-clockwise.
  auto corner = [&](int segment, int index) {
    // The sine of a full turn is not exactly zero in floating point, so without the wrap the last
    // ring would miss the first by a hair. The radius scale gets the wrapped number too, or a
    // roughened surface would open at the seam.
    const int s = segment % segments;  // the seam repeats the first ring exactly
    const double angle = 2.0 * std::numbers::pi * s / segments;
    double r = profile[static_cast<size_t>(index)].r;
    if (radius_scale) r *= radius_scale(s, index);
    return place.Apply({r * std::sin(angle), profile[static_cast<size_t>(index)].h, r * std::cos(angle)});
  };
  const int points = static_cast<int>(profile.size());
  for (int s = 0; s < segments; ++s)
    for (int i = 0; i + 1 < points; ++i) {
      const Vec3 a = corner(s, i), b = corner(s + 1, i), c = corner(s + 1, i + 1), d = corner(s, i + 1);
      AddIfNotFlat(mesh, a, b, c);
      AddIfNotFlat(mesh, a, c, d);
    }
}

double HashUnit(int a, int b) {
  // Unsigned arithmetic wraps on overflow, so negative arguments and large products stay well
  // defined.
  uint32_t h = static_cast<uint32_t>(a) * 0x9E3779B1u ^ (static_cast<uint32_t>(b) + 0x7F4A7C15u) * 0x85EBCA77u;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  // Dividing by 2^32 keeps the result below 1, since h is at most 2^32 - 1 and a double holds that
  // exactly.
  return static_cast<double>(h) / 4294967296.0;
}

}  // namespace inventory_content
