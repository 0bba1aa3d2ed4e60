// Cube and box: six faces, each carrying the whole texture once.

#include <array>

#include "ruvodadi/RUVODadi.h"
#include "ruvodadi/shape_geometry.h"

namespace ruvodadi {
namespace {

// A face of the unit cube: its outward normal and the directions in which s and t grow on it.
// right x up == normal, so the corners below run counter-clockwise seen from outside; on the
// four side faces `up` is +Y, so a picture stands upright.
struct BoxFace {
  Vec3 normal, right, up;
};

constexpr std::array<BoxFace, 6> kBoxFaces = {{
    {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},    // front
    {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},  // back
    {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}},   // right
    {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},   // left
    {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},   // top
    {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},   // bottom
}};

void DrawBoxOfHalfExtents(const Vec3& half) {
  KeepCurrentAttributes keep;
  auto scaled = [&](const Vec3& v) { return Vec3{v.x * half.x, v.y * half.y, v.z * half.z}; };
  glBegin(GL_QUADS);
  for (const BoxFace& f : kBoxFaces) {
    EmitCorner(0, 0, f.normal, scaled(f.normal - f.right - f.up));
    EmitCorner(1, 0, f.normal, scaled(f.normal + f.right - f.up));
    EmitCorner(1, 1, f.normal, scaled(f.normal + f.right + f.up));
    EmitCorner(0, 1, f.normal, scaled(f.normal - f.right + f.up));
  }
  glEnd();
}

}  // namespace
}  // namespace ruvodadi

extern "C" void DrawCube(double size) {
  if (!ruvodadi::IsDrawableSize(size)) return;
  ruvodadi::DrawBoxOfHalfExtents({size / 2, size / 2, size / 2});
}

extern "C" void Box(double width, double height, double depth) {
  using ruvodadi::IsDrawableSize;
  if (!IsDrawableSize(width) || !IsDrawableSize(height) || !IsDrawableSize(depth)) return;
  ruvodadi::DrawBoxOfHalfExtents({width / 2, height / 2, depth / 2});
}
