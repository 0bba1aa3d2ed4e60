// A small stone chapel built against the east wall, its pointed door facing the court, with a
// bell-cote on the west gable, and the open porch in front of its door.

#include "content/courtyard/layout.h"
#include "content/courtyard/models.h"
#include "content/courtyard/solids.h"

namespace courtyard {
namespace {

using namespace layout;

// One quad shows 2.5 by 2.5 units of the light stone pattern (about 70 cm).
constexpr Tiling kStone{2.5, 2.5};

constexpr double kMidZ = (kChapelSouthZ + kChapelNorthZ) / 2;
constexpr double kDoorHalf = 1.3, kDoorTop = 5.0, kDoorApex = 6.6, kDoorRecess = 0.6;
constexpr Vec3 kWest{-1, 0, 0}, kEast{1, 0, 0}, kSouth{0, 0, 1}, kNorth{0, 0, -1};

// The west front: wall around the pointed doorway, the gable above, the doorway's reveals and
// the door at the back of the recess.
void AddWestFront(Mesh& m) {
  const double x = kChapelWestX, s = kChapelSouthZ, n = kChapelNorthZ;
  const double d0 = kMidZ + kDoorHalf, d1 = kMidZ - kDoorHalf;  // south and north jambs
  auto p = [&](double z, double y) { return Vec3{x, y, z}; };
  FacingPatch(m, p(d0, 0), p(s, 0), p(s, kChapelEaves), p(d0, kChapelEaves), kWest, kStone);
  FacingPatch(m, p(n, 0), p(d1, 0), p(d1, kChapelEaves), p(n, kChapelEaves), kWest, kStone);
  FacingPatch(m, p(d1, kDoorApex), p(d0, kDoorApex), p(d0, kChapelEaves), p(d1, kChapelEaves), kWest, kStone);
  FacingTriangle(m, p(d0, kDoorTop), p(kMidZ, kDoorApex), p(d0, kDoorApex), kWest);
  FacingTriangle(m, p(d1, kDoorTop), p(d1, kDoorApex), p(kMidZ, kDoorApex), kWest);
  FacingTriangle(m, p(s, kChapelEaves), p(n, kChapelEaves), p(kMidZ, kChapelRidge), kWest);
  const double xb = x + kDoorRecess;
  auto q = [&](double z, double y) { return Vec3{xb, y, z}; };
  FacingPatch(m, p(d0, 0), q(d0, 0), q(d0, kDoorTop), p(d0, kDoorTop), kNorth);
  FacingPatch(m, p(d1, 0), q(d1, 0), q(d1, kDoorTop), p(d1, kDoorTop), kSouth);
  const Vec3 head_south = Cross(q(d0, kDoorTop) - p(d0, kDoorTop), q(kMidZ, kDoorApex) - q(d0, kDoorTop));
  FacingPatch(m, p(d0, kDoorTop), q(d0, kDoorTop), q(kMidZ, kDoorApex), p(kMidZ, kDoorApex),
              Dot(head_south, kNorth) > 0 ? head_south : head_south * -1);
  const Vec3 head_north = Cross(q(d1, kDoorTop) - p(d1, kDoorTop), q(kMidZ, kDoorApex) - q(d1, kDoorTop));
  FacingPatch(m, p(d1, kDoorTop), q(d1, kDoorTop), q(kMidZ, kDoorApex), p(kMidZ, kDoorApex),
              Dot(head_north, kSouth) > 0 ? head_north : head_north * -1);
  FacingPatch(m, q(d1, 0), q(d0, 0), q(d0, kDoorTop), q(d1, kDoorTop), kWest);
  FacingTriangle(m, q(d0, kDoorTop), q(d1, kDoorTop), q(kMidZ, kDoorApex), kWest);
}

}  // namespace

Mesh BuildChapel() {
  Mesh m;
  const double w = kChapelWestX, e = kChapelEastX, s = kChapelSouthZ, n = kChapelNorthZ;
  const double h = kChapelEaves;
  AddWestFront(m);
  FacingPatch(m, {w, 0, s}, {e, 0, s}, {e, h, s}, {w, h, s}, kSouth, kStone);
  FacingPatch(m, {e, 0, n}, {w, 0, n}, {w, h, n}, {e, h, n}, kNorth, kStone);
  // The east end reaches into the courtyard wall; its gable rises above it.
  FacingPatch(m, {e, 0, s}, {e, 0, n}, {e, h, n}, {e, h, s}, kEast, kStone);
  FacingTriangle(m, {e, h, n}, {e, h, s}, {e, kChapelRidge, kMidZ}, kEast);
  // Roof of stone slabs overhanging the walls: each slope is a slab with its underside and edges.
  const double over = 0.5, slab = 0.35;
  const double slope = (kChapelRidge - kChapelEaves) / (kChapelSouthZ - kMidZ);
  const double rw = kChapelWestX - over;
  for (double side : {+1.0, -1.0}) {
    const double eave_z = kMidZ + side * (kChapelSouthZ - kMidZ + over);
    const double eave_y = kChapelEaves - slope * over;
    const Vec3 r0{rw, kChapelRidge, kMidZ}, r1{e, kChapelRidge, kMidZ};
    const Vec3 a0{rw, eave_y, eave_z}, a1{e, eave_y, eave_z};
    const Vec3 lift{0, slab, 0};
    const Vec3 up_slope = Normalized({0, 1, side * slope});
    FacingPatch(m, a0 + lift, a1 + lift, r1 + lift, r0 + lift, up_slope, kStone);
    FacingPatch(m, a0, a1, r1, r0, up_slope * -1, kStone);
    FacingPatch(m, a0, a1, a1 + lift, a0 + lift, {0, 0, side});
    FacingPatch(m, a0, r0, r0 + lift, a0 + lift, kWest);
    FacingPatch(m, a1, r1, r1 + lift, a1 + lift, kEast);
  }
  // Bell-cote on the west gable: a stone block with a pyramid cap.
  const double bx = kChapelWestX + 0.3;
  Box(m, {bx, kChapelRidge - 0.6, kMidZ - 0.7}, {bx + 1.2, kChapelRidge + 2.2, kMidZ + 0.7}, kAllFaces & ~kBottom,
      kStone);
  Pyramid(m, {bx + 0.6, kChapelRidge + 2.2, kMidZ}, 0.6, 0.7, 1.4);
  return m;
}

Mesh BuildChapelPorch() {
  // Two stone columns carrying a small gabled roof in front of the door; the roof runs into the
  // chapel's front.
  Mesh m;
  const double front = kChapelWestX - 3.2, col = 0.22;
  const double zs = kMidZ + 2.0, zn = kMidZ - 2.0, top = 5.6, ridge = 7.4;
  for (double z : {zs, zn}) {
    Box(m, {front + 0.3 - col, 0, z - col}, {front + 0.3 + col, top, z + col}, kAllFaces & ~kBottom, kStone);
    Box(m, {front + 0.3 - col - 0.1, top, z - col - 0.1}, {front + 0.3 + col + 0.1, top + 0.3, z + col + 0.1},
        kAllFaces, kStone);
  }
  // Beam along the front over the columns and the two side beams back to the wall.
  Box(m, {front + 0.1, top + 0.3, zn - 0.5}, {front + 0.5, top + 0.7, zs + 0.5}, kAllFaces, kStone);
  for (double z : {zs, zn})
    Box(m, {front + 0.5, top + 0.3, z - 0.2}, {kChapelWestX + 0.1, top + 0.7, z + 0.2}, kAllFaces & ~kPlusA,
        kStone);
  // Roof slopes (thin slabs, shown from both sides) and the front gable.
  const double eave_y = top + 0.7, back = kChapelWestX + 0.2, zl = zs + 0.8, zr = zn - 0.8;
  FacingPatch(m, {front - 0.2, eave_y, zl}, {back, eave_y, zl}, {back, ridge, kMidZ}, {front - 0.2, ridge, kMidZ},
              {0, 1, 1}, kStone);
  FacingPatch(m, {back, eave_y, zr}, {front - 0.2, eave_y, zr}, {front - 0.2, ridge, kMidZ}, {back, ridge, kMidZ},
              {0, 1, -1}, kStone);
  FacingTriangle(m, {front + 0.1, eave_y, zs + 0.5}, {front + 0.1, ridge - 0.1, kMidZ},
                 {front + 0.1, eave_y, zn - 0.5}, kWest);
  return m;
}

}  // namespace courtyard
