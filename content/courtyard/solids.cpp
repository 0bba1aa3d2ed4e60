/*
 * Turns simple solids into quads and triangles added to a caller's mesh. Flat faces pass down a
 * chain: Box describes itself to Cuboid, Cuboid hands the requested sides to TiledPatch, which
 * derives cell counts from edge lengths, and Patch cuts the cells. Frustum, Cone and Sweep compute
 * cross-sections first and then join neighbouring ones. Corner order decides which side of a face
 * is its front, so FacingPatch and FacingTriangle compare it with a given outward direction and
 * turn it round where needed.
 */
#include "content/courtyard/solids.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace courtyard {
namespace {

// u runs from p0 to p1 and v from p0 to p3, so (1, 1) lands on p2. Interpolating between both
// edges lets the cells of a tapering quad taper with it.
Vec3 Bilinear(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, double u, double v) {
  const Vec3 bottom = p0 + (p1 - p0) * u;
  const Vec3 top = p3 + (p2 - p3) * u;
  return bottom + (top - bottom) * v;
}

// Rounds to whole tiles, so the picture is stretched or squeezed slightly rather than cut: length
// 7 with tile 2 gives 4 cells of 1.75. A very short edge still gets one cell.
int Count(double length, double tile) { return std::max(1, static_cast<int>(std::lround(length / tile))); }

// Two unit vectors that, with the unit vector `axis`, make a right-handed frame (e1 x e2 = axis).
void FrameAround(Vec3 axis, Vec3& e1, Vec3& e2) {
  // A reference nearly parallel to the axis would make the cross product almost zero and its
  // direction useless, so steep axes use X instead of Y.
  const Vec3 reference = std::abs(axis.y) < 0.9 ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
  e1 = Normalized(Cross(reference, axis));
  e2 = Cross(axis, e1);
}

// The first point is not repeated at the end; callers close the ring with a remainder.
std::vector<Vec3> Ring(Vec3 centre, Vec3 e1, Vec3 e2, double r, int sides, double phase) {
  std::vector<Vec3> ring;
  for (int i = 0; i < sides; ++i) {
    const double angle = phase + 2 * std::numbers::pi * i / sides;
    ring.push_back(centre + e1 * (r * std::cos(angle)) + e2 * (r * std::sin(angle)));
  }
  return ring;
}

}  // namespace

void Patch(Mesh& mesh, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, int nu, int nv) {
  for (int j = 0; j < nv; ++j)
    for (int i = 0; i < nu; ++i) {
      // Neighbouring cells compute their common corners from the same fractions, so the mesh
      // merges them into shared vertices.
      const double u0 = double(i) / nu, u1 = double(i + 1) / nu;
      const double v0 = double(j) / nv, v1 = double(j + 1) / nv;
      mesh.Quad(Bilinear(p0, p1, p2, p3, u0, v0), Bilinear(p0, p1, p2, p3, u1, v0),
                Bilinear(p0, p1, p2, p3, u1, v1), Bilinear(p0, p1, p2, p3, u0, v1));
    }
}

void TiledPatch(Mesh& mesh, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, Tiling tiling) {
  // The longer of two opposite edges sets the count, so the wide end of a tapering quad is not
  // left with oversized tiles.
  const double along = std::max(Length(p1 - p0), Length(p2 - p3));
  const double across = std::max(Length(p2 - p1), Length(p3 - p0));
  Patch(mesh, p0, p1, p2, p3, Count(along, tiling.along), Count(across, tiling.across));
}

// The cross product gives the side the corners face. The reversed order starts at p1 so that the
// first edge still lies between p0 and p1; starting at p0 and going to p3 would swap the along and
// across tiling.
void FacingPatch(Mesh& mesh, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, Vec3 outward, Tiling tiling) {
  if (Dot(Cross(p1 - p0, p2 - p0), outward) >= 0)
    TiledPatch(mesh, p0, p1, p2, p3, tiling);
  else
    TiledPatch(mesh, p1, p0, p3, p2, tiling);
}

void FacingTriangle(Mesh& mesh, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 outward) {
  if (Dot(Cross(p1 - p0, p2 - p0), outward) >= 0)
    mesh.Triangle(p0, p1, p2);
  else
    mesh.Triangle(p0, p2, p1);
}

// Covers a flat rectangle around a hole with two full-width strips and two short ones between
// them. The height comes from low.y alone. A hole that touches the outer edge gives a strip of no
// width, which is skipped.
void RingFace(Mesh& mesh, Vec3 low, Vec3 high, Vec3 hole_low, Vec3 hole_high, bool facing_up, Tiling tiling) {
  const double y = low.y;
  const Vec3 outward{0, facing_up ? 1.0 : -1.0, 0};
  auto rect = [&](double x0, double z0, double x1, double z1) {
    if (x1 - x0 > 1e-9 && z1 - z0 > 1e-9)
      FacingPatch(mesh, {x0, y, z1}, {x1, y, z1}, {x1, y, z0}, {x0, y, z0}, outward, tiling);
  };
  rect(low.x, low.z, high.x, hole_low.z);
  rect(low.x, hole_high.z, high.x, high.z);
  rect(low.x, hole_low.z, hole_low.x, hole_high.z);
  rect(hole_high.x, hole_low.z, high.x, hole_high.z);
}

// The edges a, b and c must be right-handed (a x b points along c), as the sides are wound for
// that. A left-handed set would turn them inwards.
void Cuboid(Mesh& mesh, Vec3 o, Vec3 a, Vec3 b, Vec3 c, FaceSet faces, Tiling tiling) {
  auto side = [&](Vec3 origin, Vec3 u, Vec3 v) {
    TiledPatch(mesh, origin, origin + u, origin + u + v, origin + v, tiling);
  };
  if (faces & kPlusC) side(o + c, a, b);
  if (faces & kMinusC) side(o + a, a * -1, b);
  if (faces & kPlusA) side(o + a + c, c * -1, b);
  if (faces & kMinusA) side(o, c, b);
  if (faces & kTop) side(o + b + c, a, c * -1);
  if (faces & kBottom) side(o, a, c);
}

// low must be below high on the axes: one reversed axis would make the edges left-handed and turn
// the box inside out.
void Box(Mesh& mesh, Vec3 low, Vec3 high, FaceSet faces, Tiling tiling) {
  Cuboid(mesh, low, {high.x - low.x, 0, 0}, {0, high.y - low.y, 0}, {0, 0, high.z - low.z}, faces,
         tiling);
}

void Frustum(Mesh& mesh, Vec3 base, Vec3 top, double r0, double r1, int sides, int segments,
             bool cap_base, bool cap_top, double phase) {
  const Vec3 axis = Normalized(top - base);
  Vec3 e1, e2;
  FrameAround(axis, e1, e2);
  std::vector<std::vector<Vec3>> rings;
  for (int k = 0; k <= segments; ++k) {
    const double f = double(k) / segments;
    rings.push_back(Ring(base + (top - base) * f, e1, e2, r0 + (r1 - r0) * f, sides, phase));
  }
  for (int k = 0; k < segments; ++k)
    for (int i = 0; i < sides; ++i) {
      const int next = (i + 1) % sides;
      mesh.Quad(rings[k][i], rings[k][next], rings[k + 1][next], rings[k + 1][i]);
    }
  // The cap is a fan from corner 0, four triangles for six sides. The base is wound against the
  // ring so that it faces away from the top.
  if (cap_base)
    for (int i = 1; i + 1 < sides; ++i) mesh.Triangle(rings[0][0], rings[0][i + 1], rings[0][i]);
  if (cap_top) {
    const auto& ring = rings.back();
    for (int i = 1; i + 1 < sides; ++i) mesh.Triangle(ring[0], ring[i], ring[i + 1]);
  }
}

void Cone(Mesh& mesh, Vec3 base, Vec3 apex, double r, int sides, double phase) {
  Vec3 e1, e2;
  FrameAround(Normalized(apex - base), e1, e2);
  const auto ring = Ring(base, e1, e2, r, sides, phase);
  for (int i = 0; i < sides; ++i) mesh.Triangle(ring[i], ring[(i + 1) % sides], apex);
}

// The corners run counter-clockwise seen from above, which makes the four slopes face outwards.
// The underside stays open.
void Pyramid(Mesh& mesh, Vec3 c, double hx, double hz, double height) {
  const Vec3 apex = c + Vec3{0, height, 0};
  const Vec3 p[4] = {c + Vec3{-hx, 0, hz}, c + Vec3{hx, 0, hz}, c + Vec3{hx, 0, -hz},
                     c + Vec3{-hx, 0, -hz}};
  for (int i = 0; i < 4; ++i) mesh.Triangle(p[i], p[(i + 1) % 4], apex);
}

// Carries a rectangular section along a path, which should lie in a plane at right angles to side.
// It needs at least two points, and neighbouring points must differ to give a direction.
void Sweep(Mesh& mesh, const std::vector<Vec3>& path, Vec3 side, double half_side,
           double half_depth, bool cap_start, bool cap_end) {
  const size_t n = path.size();
  const Vec3 w = Normalized(side);
  // Corner k of section i: centre +/- w * half_side +/- in-plane normal * half_depth (mitred).
  std::vector<std::array<Vec3, 4>> sections;
  for (size_t i = 0; i < n; ++i) {
    // At the first point this difference is zero, as is the one for out at the last. The choices
    // below take the other direction there.
    const Vec3 in = Normalized(path[i] - path[i == 0 ? 0 : i - 1]);
    const Vec3 out = Normalized(path[i + 1 < n ? i + 1 : i] - path[i]);
    const Vec3 tangent = Normalized((i == 0 ? out : in) + (i + 1 == n ? in : out));
    const Vec3 segment = i + 1 < n ? out : in;
    Vec3 normal = Normalized(Cross(tangent, w));
    // At a bend the section is widened so that both arms keep their thickness: a right angle gives
    // a dot product of 0.707 and a factor of 1.41. The floor of 0.3 limits the factor to about 3.3
    // at hairpin bends.
    const double mitre = 1.0 / std::max(0.3, Dot(normal, Normalized(Cross(segment, w))));
    normal = normal * (half_depth * mitre);
    const Vec3 across = w * half_side;
    // This corner order turns counter-clockwise about the tangent, so the side quads face
    // outwards; the start cap has to reverse it to face backwards.
    sections.push_back({path[i] - across - normal, path[i] + across - normal,
                        path[i] + across + normal, path[i] - across + normal});
  }
  for (size_t i = 0; i + 1 < n; ++i)
    for (int k = 0; k < 4; ++k) {
      const int next = (k + 1) % 4;
      mesh.Quad(sections[i][k], sections[i][next], sections[i + 1][next], sections[i + 1][k]);
    }
  if (cap_start) {
    const auto& s = sections.front();
    mesh.Quad(s[0], s[3], s[2], s[1]);
  }
  if (cap_end) {
    const auto& s = sections.back();
    mesh.Quad(s[0], s[1], s[2], s[3]);
  }
}

}  // namespace courtyard
