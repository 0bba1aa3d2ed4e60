// The enclosing brick wall with the first gate's pillars, and the spikes along its top.

#include "content/courtyard/layout.h"
#include "content/courtyard/models.h"
#include "content/courtyard/solids.h"
#include "content/courtyard/wall_plan.h"

namespace courtyard {
namespace {

using namespace layout;

// One quad of brick shows 8 courses of 2 bricks: 0.75 by 0.25 units, about 21 by 7 cm.
constexpr Tiling kBrick{1.5, 2.0};

// The plan's corners lie at ground height, so adding this vector raises one to a face's lower or
// upper edge.
Vec3 Up(double y) { return {0, y, 0}; }

// The outer face, inner face and top are added for each piece; the bottom and the two ends depend
// on the piece's flags. The inner face runs from end to start, the reverse of the outer one, so
// that its winding makes it face the other way.
void AddPiece(Mesh& mesh, const WallPiece& p) {
  const Vec3 lo = Up(p.y0), hi = Up(p.y1);
  TiledPatch(mesh, p.outer_start + lo, p.outer_end + lo, p.outer_end + hi, p.outer_start + hi,
             kBrick);
  TiledPatch(mesh, p.inner_end + lo, p.inner_start + lo, p.inner_start + hi, p.inner_end + hi,
             kBrick);
  TiledPatch(mesh, p.outer_start + hi, p.outer_end + hi, p.inner_end + hi, p.inner_start + hi,
             kBrick);
  if (p.underside)
    TiledPatch(mesh, p.inner_start + lo, p.inner_end + lo, p.outer_end + lo, p.outer_start + lo,
               kBrick);
  if (p.cap_start)
    TiledPatch(mesh, p.inner_start + lo, p.outer_start + lo, p.outer_start + hi, p.inner_start + hi,
               kBrick);
  if (p.cap_end)
    TiledPatch(mesh, p.outer_end + lo, p.inner_end + lo, p.inner_end + hi, p.outer_end + hi,
               kBrick);
}

// A square brick pillar beside the first gate, flush with the wall's inner face, with a
// projecting cap and a pyramid on top.
void AddGatePillar(Mesh& mesh, double x0) {
  const double z0 = kSouthInnerZ, z1 = kSouthInnerZ + kGate1PillarDepth;
  const double h = kGate1PillarHeight;
  Box(mesh, {x0, 0, z0}, {x0 + kGate1PillarWidth, h, z1}, kAllFaces & ~(kBottom | kTop), kBrick);
  const double overhang = 0.2, cap = 0.45;
  const double centre_x = x0 + kGate1PillarWidth / 2, centre_z = (z0 + z1) / 2;
  const Vec3 cap_low{x0 - overhang, h, z0 - overhang}, cap_high{x0 + kGate1PillarWidth + overhang, h + cap, z1 + overhang};
  const Vec3 plinth_low{centre_x - 0.7, h + cap, centre_z - 0.7}, plinth_high{centre_x + 0.7, h + cap + 0.5, centre_z + 0.7};
  Box(mesh, cap_low, cap_high, kAllFaces & ~(kTop | kBottom), kBrick);
  // Closes the underside of the overhang, between the cap's outline and the pillar's, since both
  // boxes leave out their horizontal faces. The next ring does the same on top, from the cap's
  // edge in to the plinth.
  RingFace(mesh, cap_low, cap_high, {x0, h, z0}, {x0 + kGate1PillarWidth, h, z1}, false, kBrick);
  RingFace(mesh, {cap_low.x, h + cap, cap_low.z}, cap_high, plinth_low, plinth_high, true, kBrick);
  Box(mesh, plinth_low, plinth_high, kAllFaces & ~kBottom & ~kTop, kBrick);
  // The half width of 0.7 equals the plinth's, so the pyramid covers the plinth's open top
  // exactly.
  Pyramid(mesh, {centre_x, h + cap + 0.5, centre_z}, 0.7, 0.7, 1.6);
}

// Pilasters along a full-height piece, on its outer and inner faces, evenly spaced and kept clear
// of the piece's ends and of the chapel built against the east wall.
void AddPilasters(Mesh& mesh, const WallPiece& p) {
  // A stretch that starts above the ground, such as the one bridging the second gate, gets no
  // pilasters.
  if (p.y0 > 0) return;
  const Vec3 along = Normalized(p.outer_end - p.outer_start);
  // At a mitred corner the step from outer to inner start is slanted. Taking away its part along
  // the wall leaves the square direction: with along (1, 0, 0), a step of (2, 0, -2) becomes (0,
  // 0, -1).
  const Vec3 inward = Normalized(p.inner_start - p.outer_start - along * Dot(p.inner_start - p.outer_start, along));
  const double length = Length(p.outer_end - p.outer_start) - 2 * kPilasterEndClearance;
  if (length < 0) return;
  // Rounding down and adding one keeps neighbours at most kPilasterSpacing apart. Each pilaster
  // stands in the middle of an equal share: a length of 2.5 spacings gives three, at 1/6, 1/2 and
  // 5/6 of it.
  const int count = static_cast<int>(length / kPilasterSpacing) + 1;
  const Vec3 up{0, kWallHeight, 0};
  for (int k = 0; k < count; ++k) {
    const double a = kPilasterEndClearance + length * (k + 0.5) / count;
    const Vec3 outer = p.outer_start + along * a;
    const Vec3 inner = outer + inward * kWallThickness;
    const Vec3 half = along * (kPilasterWidth / 2);
    // The face lying against the wall is left out. For the inner pilaster below, both the along
    // and the depth edges are reversed, which keeps the handedness of the three edges and so the
    // way the faces point.
    Cuboid(mesh, outer - half, along * kPilasterWidth, up, inward * -kPilasterDepth, kAllFaces & ~(kBottom | kMinusC),
           kBrick);
    const bool behind_chapel = inner.x > kEastInnerX - 0.5 && inner.z > kChapelNorthZ - kChapelClearance &&
                               inner.z < kChapelSouthZ + kChapelClearance;
    if (!behind_chapel)
      Cuboid(mesh, inner + half, along * -kPilasterWidth, up, inward * kPilasterDepth, kAllFaces & ~(kBottom | kMinusC),
             kBrick);
  }
}

}  // namespace

Mesh BuildWalls() {
  Mesh mesh;
  for (const WallPiece& piece : WallPieces()) {
    AddPiece(mesh, piece);
    AddPilasters(mesh, piece);
  }
  // This pillar ends at the left hinge's x and the next begins at the right hinge's, so the
  // opening between the hinges stays clear.
  AddGatePillar(mesh, kGate1LeftHinge.x - kGate1PillarWidth);
  AddGatePillar(mesh, kGate1RightHinge.x);
  return mesh;
}

Mesh BuildSpikes() {
  constexpr double kSpacing = 1.0, kClearance = 1.3, kHalf = 0.14, kHeight = 0.9;
  Mesh mesh;
  for (const WallPiece& p : WallPieces()) {
    // Averaging the outer and inner ends puts the row of spikes on the middle line of the wall's
    // top.
    const Vec3 start = (p.outer_start + p.inner_start) * 0.5;
    const Vec3 end = (p.outer_end + p.inner_end) * 0.5;
    const double length = Length(end - start) - 2 * kClearance;
    if (length <= 0) continue;
    const int count = static_cast<int>(length / kSpacing) + 1;
    const Vec3 direction = Normalized(end - start);
    const double first = kClearance + (length - (count - 1) * kSpacing) / 2;
    for (int i = 0; i < count; ++i) {
      const Vec3 at = start + direction * (first + i * kSpacing);
      // Sunk 0.05 into the wall so that no gap shows under the base. Heights are relative to
      // kSpikesDrawnAtY, which has to be added back when the mesh is drawn.
      Pyramid(mesh, {at.x, p.y1 - 0.05 - kSpikesDrawnAtY, at.z}, kHalf, kHalf, kHeight);
    }
  }
  return mesh;
}

}  // namespace courtyard
