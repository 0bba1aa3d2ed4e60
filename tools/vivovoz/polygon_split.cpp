#include "tools/vivovoz/polygon_split.h"

#include <cmath>

namespace vivovoz::convert {

namespace {

struct Point2 {
  double u, v;
};

// Twice the signed area of the triangle a, b, c: positive when counter-clockwise.
double Cross(const Point2& a, const Point2& b, const Point2& c) {
  return (b.u - a.u) * (c.v - a.v) - (b.v - a.v) * (c.u - a.u);
}

// The polygon's corners in its own plane, counter-clockwise when the polygon faces its Newell
// normal. Empty when the polygon has no area (no plane to flatten onto).
std::vector<Point2> Flatten(std::span<const TVertex> positions, std::span<const uint32_t> corners) {
  double n[3] = {0, 0, 0};
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const TVertex& p = positions[corners[i]];
    const TVertex& q = positions[corners[(i + 1) % corners.size()]];
    n[0] += (double{p.Y} - q.Y) * (double{p.Z} + q.Z);
    n[1] += (double{p.Z} - q.Z) * (double{p.X} + q.X);
    n[2] += (double{p.X} - q.X) * (double{p.Y} + q.Y);
  }
  // Drop the axis the normal leans on most; the other two, taken in cyclic order after it, form
  // a right-handed basis of the plane seen from that axis' positive side.
  int axis = 0;
  for (int k = 1; k < 3; ++k)
    if (std::abs(n[k]) > std::abs(n[axis])) axis = k;
  if (n[axis] == 0) return {};
  const auto coordinate = [](const TVertex& p, int k) { return double{k == 0 ? p.X : k == 1 ? p.Y : p.Z}; };
  const int first = (axis + 1) % 3, second = (axis + 2) % 3;
  const double flip = n[axis] > 0 ? 1 : -1;
  std::vector<Point2> flat;
  flat.reserve(corners.size());
  for (const uint32_t corner : corners)
    flat.push_back({coordinate(positions[corner], first), flip * coordinate(positions[corner], second)});
  return flat;
}

void AppendFan(std::span<const uint32_t> corners, std::vector<uint32_t>& triangles) {
  for (std::size_t i = 1; i + 1 < corners.size(); ++i)
    triangles.insert(triangles.end(), {corners[0], corners[i], corners[i + 1]});
}

bool SamePoint(const Point2& a, const Point2& b) { return a.u == b.u && a.v == b.v; }

// True when some corner of `remaining` other than a, b, c lies inside the triangle a, b, c or on
// its edges (a corner at the same place as a, b or c does not count).
bool AnyCornerInside(const std::vector<Point2>& flat, const std::vector<std::size_t>& remaining,
                     std::size_t a, std::size_t b, std::size_t c) {
  for (const std::size_t p : remaining) {
    if (p == a || p == b || p == c) continue;
    const Point2& q = flat[p];
    if (SamePoint(q, flat[a]) || SamePoint(q, flat[b]) || SamePoint(q, flat[c])) continue;
    if (Cross(flat[a], flat[b], q) >= 0 && Cross(flat[b], flat[c], q) >= 0 && Cross(flat[c], flat[a], q) >= 0)
      return true;
  }
  return false;
}

}  // namespace

void SplitIntoTriangles(std::span<const TVertex> positions, std::span<const uint32_t> corners,
                        std::vector<uint32_t>& triangles) {
  const std::vector<Point2> flat =
      corners.size() <= kMaxEarClippedCorners ? Flatten(positions, corners) : std::vector<Point2>{};
  if (flat.empty()) return AppendFan(corners, triangles);

  // Ear clipping. Ears are tried from the second remaining corner on, so that a convex polygon
  // is cut into the fan from its first corner.
  std::vector<std::size_t> remaining(corners.size());
  for (std::size_t i = 0; i < remaining.size(); ++i) remaining[i] = i;
  std::vector<uint32_t> ears;
  while (remaining.size() > 3) {
    const std::size_t m = remaining.size();
    bool clipped = false;
    for (std::size_t step = 0; step < m && !clipped; ++step) {
      const std::size_t i = (1 + step) % m;
      const std::size_t a = remaining[(i + m - 1) % m], b = remaining[i], c = remaining[(i + 1) % m];
      if (Cross(flat[a], flat[b], flat[c]) <= 0 || AnyCornerInside(flat, remaining, a, b, c)) continue;
      ears.insert(ears.end(), {corners[a], corners[b], corners[c]});
      remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
    }
    if (!clipped) return AppendFan(corners, triangles);  // not a simple polygon
  }
  triangles.insert(triangles.end(), ears.begin(), ears.end());
  triangles.insert(triangles.end(), {corners[remaining[0]], corners[remaining[1]], corners[remaining[2]]});
}

bool IsConvexQuad(std::span<const TVertex> positions, std::span<const uint32_t> corners) {
  const std::vector<Point2> flat = Flatten(positions, corners);
  if (flat.empty()) return true;
  for (std::size_t i = 0; i < 4; ++i)
    if (Cross(flat[(i + 3) % 4], flat[i], flat[(i + 1) % 4]) < 0) return false;
  return true;
}

Mesh LimitCorners(const Mesh& mesh, CornerLimit limit, int& split_faces) {
  Mesh result;
  result.positions = mesh.positions;
  result.faces.reserve(mesh.faces.size());
  result.corners.reserve(mesh.corners.size());
  split_faces = 0;
  std::vector<uint32_t> triangles;
  for (const MeshFace& face : mesh.faces) {
    const std::span<const uint32_t> corners = mesh.Corners(face);
    const bool keep = corners.size() == 3 || (corners.size() == 4 && limit == CornerLimit::kConvexQuads &&
                                              IsConvexQuad(mesh.positions, corners));
    if (keep) {
      result.AddFace(corners, face.line);
      continue;
    }
    triangles.clear();
    SplitIntoTriangles(mesh.positions, corners, triangles);
    for (std::size_t i = 0; i < triangles.size(); i += 3)
      result.AddFace(std::span<const uint32_t>(triangles).subspan(i, 3), face.line);
    ++split_faces;
  }
  return result;
}

}  // namespace vivovoz::convert
