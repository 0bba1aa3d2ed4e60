// The regular polyhedra. Each is built once, at unit circumradius, from its corners alone: the
// faces are the planes through three corners that have every other corner behind them, and each
// face's corners are ordered by angle round its outward normal, which makes them run
// counter-clockwise seen from outside.

#include <algorithm>
#include <vector>

#include "ruvodadi/RUVODadi.h"
#include "ruvodadi/shape_geometry.h"

namespace ruvodadi {
namespace {

constexpr double kTolerance = 1e-9;

struct Polyhedron {
  std::vector<Vec3> corners;  // unit length
  struct Face {
    Vec3 normal;
    std::vector<int> corners;  // counter-clockwise seen from outside
  };
  std::vector<Face> faces;
};

// The corners of the face with outward unit normal `normal`, in counter-clockwise order.
std::vector<int> FaceCorners(const std::vector<Vec3>& corners, const Vec3& normal, double distance) {
  std::vector<int> on_face;
  for (int i = 0; i < static_cast<int>(corners.size()); ++i)
    if (std::abs(Dot(corners[i], normal) - distance) < kTolerance) on_face.push_back(i);
  // A right-handed frame (e1, e2, normal): angles growing from e1 towards e2 turn
  // counter-clockwise seen from the side the normal points to.
  const Vec3 e1 = Normalized(corners[on_face[0]] - distance * normal);
  const Vec3 e2 = Cross(normal, e1);
  auto angle = [&](int i) { return std::atan2(Dot(corners[i], e2), Dot(corners[i], e1)); };
  std::sort(on_face.begin(), on_face.end(), [&](int a, int b) { return angle(a) < angle(b); });
  return on_face;
}

Polyhedron Build(const std::vector<Vec3>& corners) {
  Polyhedron p;
  for (const Vec3& c : corners) p.corners.push_back(Normalized(c));
  const int n = static_cast<int>(p.corners.size());
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j)
      for (int k = j + 1; k < n; ++k) {
        Vec3 normal = Cross(p.corners[j] - p.corners[i], p.corners[k] - p.corners[i]);
        if (Dot(normal, normal) < kTolerance) continue;
        normal = Normalized(normal);
        double distance = Dot(p.corners[i], normal);
        if (distance < 0) {  // the centre is inside: turn the normal outwards
          normal = -1.0 * normal;
          distance = -distance;
        }
        const bool supporting = std::all_of(p.corners.begin(), p.corners.end(),
                                            [&](const Vec3& c) { return Dot(c, normal) < distance + kTolerance; });
        const bool known = std::any_of(p.faces.begin(), p.faces.end(), [&](const Polyhedron::Face& f) {
          return Dot(f.normal, normal) > 1 - kTolerance;
        });
        if (supporting && !known) p.faces.push_back({normal, FaceCorners(p.corners, normal, distance)});
      }
  return p;
}

// Every sign combination of (x, y, z), skipping signs of zero components.
std::vector<Vec3> AllSigns(const std::vector<Vec3>& bases) {
  std::vector<Vec3> out;
  for (const Vec3& b : bases)
    for (int sx : {1, -1})
      for (int sy : {1, -1})
        for (int sz : {1, -1}) {
          if ((b.x == 0 && sx < 0) || (b.y == 0 && sy < 0) || (b.z == 0 && sz < 0)) continue;
          out.push_back({sx * b.x, sy * b.y, sz * b.z});
        }
  return out;
}

const double kGolden = (1 + std::sqrt(5.0)) / 2;

void Draw(const Polyhedron& p, double size) {
  if (!IsDrawableSize(size)) return;
  KeepCurrentAttributes keep;
  // Each face as a fan of separate triangles from its first corner (see the cylinder caps for
  // why not GL_POLYGON).
  glBegin(GL_TRIANGLES);
  for (const Polyhedron::Face& face : p.faces) {
    glNormal3d(face.normal.x, face.normal.y, face.normal.z);
    for (size_t k = 1; k + 1 < face.corners.size(); ++k) {
      for (int i : {face.corners[0], face.corners[k], face.corners[k + 1]}) {
        const Vec3 c = size * p.corners[i];
        glVertex3d(c.x, c.y, c.z);
      }
    }
  }
  glEnd();
}

}  // namespace
}  // namespace ruvodadi

using namespace ruvodadi;

extern "C" void DrawTetrahedron(double size) {
  static const Polyhedron shape = Build({{1, 1, 1}, {1, -1, -1}, {-1, 1, -1}, {-1, -1, 1}});
  Draw(shape, size);
}

extern "C" void DrawOctahedron(double size) {
  static const Polyhedron shape = Build(AllSigns({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}));
  Draw(shape, size);
}

extern "C" void DrawIcosahedron(double size) {
  static const Polyhedron shape = Build(AllSigns({{0, 1, kGolden}, {1, kGolden, 0}, {kGolden, 0, 1}}));
  Draw(shape, size);
}

extern "C" void DrawDodecahedran(double size) {
  static const Polyhedron shape =
      Build(AllSigns({{1, 1, 1}, {0, 1 / kGolden, kGolden}, {1 / kGolden, kGolden, 0}, {kGolden, 0, 1 / kGolden}}));
  Draw(shape, size);
}
