#pragma once
// How glBegin/glEnd primitives become triangles, in the order Mesa's rasteriser splits them:
// GL_TRIANGLES in threes, each GL_QUADS quad (0 1 2 3) as (0 1 3) and (1 2 3), a GL_POLYGON as
// a fan (i, i+1, 0) about its first corner. The last corner of every triangle is OpenGL's
// provoking vertex (the last of a triangle or quad, the first of a polygon), the one whose
// colour flat shading gives the whole triangle, as WebGL's flat varyings take the last corner.
// Incomplete trailing groups and polygons of fewer than three corners draw nothing.

#include <array>
#include <cstdint>
#include <vector>

namespace webgl11 {

/// The corners (indices into the primitive's vertices) of the triangles of a primitive of
/// `mode` (GL_TRIANGLES, GL_QUADS or GL_POLYGON) with `vertex_count` vertices, three per
/// triangle, appended to `out`. Any other mode adds nothing.
void AssembleTriangles(unsigned mode, uint32_t vertex_count, std::vector<uint32_t>& out);

}  // namespace webgl11
