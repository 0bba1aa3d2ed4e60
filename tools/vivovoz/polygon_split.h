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
/// ear clipping, whose cost grows with the cube of the corner count.
inline constexpr std::size_t kMaxEarClippedCorners = 256;

/// Appends to `triangles` three corner indices per triangle covering the polygon `corners`
/// (indices into `positions`, at least 3, counter-clockwise seen from the front). Each triangle
/// keeps the polygon's winding. The polygon is flattened onto its own plane (the plane of its
/// Newell normal) and split by ear clipping, so concave polygons are covered exactly; a convex
/// polygon becomes the fan from its first corner. A polygon that is not simple (its edges
/// cross, or it has no area) and one with more than kMaxEarClippedCorners corners are split as
/// that fan.
void SplitIntoTriangles(std::span<const TVertex> positions, std::span<const uint32_t> corners,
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
/// the pieces keep the face's line). `split_faces` receives the number of faces split.
Mesh LimitCorners(const Mesh& mesh, CornerLimit limit, int& split_faces);

}  // namespace vivovoz::convert
