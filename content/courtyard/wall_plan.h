#pragma once
// The plan of the courtyard's enclosing wall: five straight sides (south, east, north, the
// north-west side with the second gate, west), mitred at the corners, broken by the two gates.
// Shared by the wall model and the spikes on its top.

#include <vector>

#include "content/courtyard/vec3.h"

namespace courtyard {

/// One straight stretch of wall between two cuts or corners, from height y0 to y1.
struct WallPiece {
  Vec3 outer_start, outer_end;  // on the outer face, at ground height
  Vec3 inner_start, inner_end;  // on the inner face (mitred at corners, square at cuts)
  double y0 = 0, y1 = 0;
  bool cap_start = false, cap_end = false;  // end faces where the wall stops at an opening
  bool underside = false;                   // a stretch bridging an opening shows its bottom
};

/// The wall's pieces in order around the courtyard. Cuts next to the first gate's pillars are
/// uncapped (the pillars cover them); the second gate's jambs are capped and bridged above the
/// lintel.
std::vector<WallPiece> WallPieces();

/// Direction of the north-west side's outer face from the second gate's left hinge to its right
/// hinge (unit, horizontal), and the horizontal unit normal pointing into the courtyard.
Vec3 Gate2Direction();
Vec3 Gate2Inward();

}  // namespace courtyard
