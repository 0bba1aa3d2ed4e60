#pragma once
// Closed triangle meshes for the inventory's item models, built from surfaces of revolution.
// Every triangle is stored counter-clockwise as seen from outside the solid it bounds.

#include <vector>

namespace inventory_content {

struct Vec3 {
  double x = 0, y = 0, z = 0;
};

inline bool operator==(const Vec3& a, const Vec3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

/// Corners counter-clockwise seen from outside.
struct Triangle {
  Vec3 a, b, c;
};

/// A point of a profile in the half-plane of a surface of revolution: distance from the axis
/// and height along it.
struct ProfilePoint {
  double r = 0, h = 0;
};

/// A rigid placement: rotation (rows of a proper rotation matrix) then translation.
struct Placement {
  double m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  Vec3 offset;

  Vec3 Apply(const Vec3& p) const;
  /// This placement applied after `inner`: Then(inner).Apply(p) == Apply(inner.Apply(p)).
  Placement Then(const Placement& inner) const;
};

/// Rotation by `degrees` about the X, Y or Z axis (right-handed), and a pure translation.
Placement RotationX(double degrees);
Placement RotationY(double degrees);
Placement RotationZ(double degrees);
Placement Translation(double x, double y, double z);

using Mesh = std::vector<Triangle>;

/// Adds the surface made by turning `profile` about the Y axis in `segments` steps, placed by
/// `place`. The profile must run counter-clockwise in the (r, h) half-plane (outwards along the
/// bottom, up the outside, inwards along the top) and either start and end on the axis (r = 0,
/// a solid like a cylinder) or close on itself (last point equal to the first, a ring); the
/// result is then a closed solid. `radius_scale(segment, profile_index)`, when given, scales
/// the radius of one vertex, which roughens the surface without opening it. Triangles of zero
/// area (at the axis) are left out. Requires segments >= 3.
using RadiusScale = double (*)(int segment, int profile_index);
void AddLathe(Mesh& mesh, const std::vector<ProfilePoint>& profile, int segments, const Placement& place,
              RadiusScale radius_scale = nullptr);

/// A deterministic pseudo-random number in [0, 1) for the integers (a, b): the same on every
/// machine and every run, so the generated content never changes.
double HashUnit(int a, int b);

}  // namespace inventory_content
