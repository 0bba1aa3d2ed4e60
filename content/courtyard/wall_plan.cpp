#include "content/courtyard/wall_plan.h"

#include <array>

#include "content/courtyard/layout.h"

namespace courtyard {
namespace {

using namespace layout;

// A side of the wall: a point on its outer face, its direction around the courtyard and the
// horizontal normal pointing into the courtyard.
struct Side {
  Vec3 point, direction, inward;
};

Vec3 Intersect(Vec3 p, Vec3 d, Vec3 q, Vec3 e) {
  // p + d t = q + e u in the XZ plane.
  const double det = d.x * (-e.z) - d.z * (-e.x);
  const double t = ((q.x - p.x) * (-e.z) - (q.z - p.z) * (-e.x)) / det;
  return p + d * t;
}

std::array<Side, 5> Sides() {
  const double t = kWallThickness;
  return {{
      {{0, 0, kSouthInnerZ + t}, {1, 0, 0}, {0, 0, -1}},
      {{kEastInnerX + t, 0, 0}, {0, 0, -1}, {-1, 0, 0}},
      {{0, 0, kNorthInnerZ - t}, {-1, 0, 0}, {0, 0, 1}},
      {{kGate2LeftHinge.x, 0, kGate2LeftHinge.z}, Gate2Direction() * -1, Gate2Inward()},
      {{kWestInnerX - t, 0, 0}, {0, 0, 1}, {1, 0, 0}},
  }};
}

WallPiece Piece(Vec3 outer0, Vec3 outer1, Vec3 inner0, Vec3 inner1) {
  WallPiece piece;
  piece.outer_start = outer0;
  piece.outer_end = outer1;
  piece.inner_start = inner0;
  piece.inner_end = inner1;
  piece.y1 = kWallHeight;
  return piece;
}

}  // namespace

Vec3 Gate2Direction() {
  return Normalized(Vec3{kGate2RightHinge.x - kGate2LeftHinge.x, 0,
                         kGate2RightHinge.z - kGate2LeftHinge.z});
}

Vec3 Gate2Inward() {
  const Vec3 d = Gate2Direction();
  return {-d.z, 0, d.x};
}

std::vector<WallPiece> WallPieces() {
  const auto sides = Sides();
  const double t = kWallThickness;
  std::array<Vec3, 5> outer_corner, inner_corner;  // corner i starts side i
  for (size_t i = 0; i < 5; ++i) {
    const Side& before = sides[(i + 4) % 5];
    const Side& side = sides[i];
    outer_corner[i] = Intersect(before.point, before.direction, side.point, side.direction);
    inner_corner[i] = Intersect(before.point + before.inward * t, before.direction,
                                side.point + side.inward * t, side.direction);
  }
  std::vector<WallPiece> pieces;
  for (size_t i = 0; i < 5; ++i) {
    const Side& side = sides[i];
    const Vec3 o0 = outer_corner[i], o1 = outer_corner[(i + 1) % 5];
    const Vec3 i0 = inner_corner[i], i1 = inner_corner[(i + 1) % 5];
    auto outer_at = [&](double a) { return o0 + side.direction * a; };
    auto inner_at = [&](double a) { return outer_at(a) + side.inward * t; };
    if (i == 0) {
      // South side: the first gate's pillars stand between X -16.8 and -2.349.
      const double left = kGate1LeftHinge.x - kGate1PillarWidth - o0.x;
      const double right = kGate1RightHinge.x + kGate1PillarWidth - o0.x;
      pieces.push_back(Piece(o0, outer_at(left), i0, inner_at(left)));
      pieces.push_back(Piece(outer_at(right), o1, inner_at(right), i1));
    } else if (i == 3) {
      // North-west side, running from east to west: the second gate's opening between the
      // hinges, bridged above the lintel.
      const double a_left = Length(Vec3{kGate2LeftHinge.x, 0, kGate2LeftHinge.z} - o0);
      const double a_right = Length(Vec3{kGate2RightHinge.x, 0, kGate2RightHinge.z} - o0);
      WallPiece east = Piece(o0, outer_at(a_right), i0, inner_at(a_right));
      east.cap_end = true;
      WallPiece west = Piece(outer_at(a_left), o1, inner_at(a_left), i1);
      west.cap_start = true;
      WallPiece bridge = Piece(outer_at(a_right), outer_at(a_left), inner_at(a_right),
                               inner_at(a_left));
      bridge.y0 = kGate2LintelTop;
      bridge.underside = true;
      pieces.push_back(east);
      pieces.push_back(bridge);
      pieces.push_back(west);
    } else {
      pieces.push_back(Piece(o0, o1, i0, i1));
    }
  }
  return pieces;
}

}  // namespace courtyard
