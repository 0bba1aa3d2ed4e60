#pragma once
// Splitting faces into the shapes the model files can hold: triangles (.raw) or triangles and
// convex quadrilaterals (.geo, whose quadrilaterals OpenGL draws correctly only when convex).

#include <cstdint>
#include <span>
#include <vector>

#include "component/vivovoz_types.h"
#include "tools/vivovoz/model_mesh.h"

namespace vivovoz::convert {

/// Faces with more corners than this are split as a fan from their first corner instead of by
/// ear clipping.
inline constexpr std::size_t kMaxEarClippedCorners = 1 << 20;

/// The ear clipping of a face of n corners gives up after this many times n corner tests (its
/// cost on the most intricate outlines grows with the square of n) and splits the face as a fan.
/// Typical concave faces, such as stars and combs, need fewer than 10 per corner.
inline constexpr std::size_t kEarClippingTestsPerCorner = 1024;

/// Appends to `triangles` three corner indices per triangle covering the polygon `corners`
/// (indices into `positions`, at least 3, counter-clockwise seen from the front). Each triangle
/// keeps the polygon's winding. The polygon is flattened onto its own plane (the plane of its
/// Newell normal) and split by ear clipping, so concave polygons are covered exactly; a convex
/// polygon becomes the fan from its first corner. Time grows about linearly with the corners for
/// outlines whose reflex corners are spread out (see kEarClippingTestsPerCorner for the bound).
/// A polygon that is not simple (its edges cross, or it has no area), one with more than
/// kMaxEarClippedCorners corners and one past the bound are split as that fan. Returns false
/// for the last two (a concave face may then draw wrongly), true otherwise.
bool SplitIntoTriangles(std::span<const TVertex> positions, std::span<const uint32_t> corners,
                        std::vector<uint32_t>& triangles);

/// True when the quadrilateral `corners` (4 indices into `positions`) has no reflex corner in
/// its own plane. A degenerate one (no area, or corners on a line) counts as convex.
bool IsConvexQuad(std::span<const TVertex> positions, std::span<const uint32_t> corners);

/// The most corners a face may keep.
enum class CornerLimit {
  kTriangles,     // every face becomes triangles
  kConvexQuads,   // triangles stay; convex quadrilaterals stay; every other face becomes triangles
};

/// `mesh` with every face that `limit` does not allow split into triangles (positions unchanged;
/// the pieces keep the face's line). `split.faces` receives the number of faces split,
/// `split.fans` the number split as fans past the bounds of SplitIntoTriangles and
/// `split.first_fan_line` the line of the first of those.
struct SplitCount {
  int faces = 0;
  int fans = 0;
  int first_fan_line = 0;
};
Mesh LimitCorners(const Mesh& mesh, CornerLimit limit, SplitCount& split);

}  // namespace vivovoz::convert
