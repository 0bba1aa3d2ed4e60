#pragma once
// How glBegin/glEnd primitives become triangles: GL_TRIANGLES in threes, GL_QUADS as two
// triangles each, GL_POLYGON as a fan about its first corner. Incomplete trailing groups and
// polygons of fewer than three corners draw nothing, as in OpenGL.

#include <cstdint>
#include <vector>

namespace webgl11 {

struct AssembledTriangle {
  uint32_t corner[3];  // indices into the primitive's vertices, in drawing order
  uint32_t provoking;  // the vertex whose colour flat shading gives the whole triangle
};

/// The triangles of a primitive of `mode` (GL_TRIANGLES, GL_QUADS or GL_POLYGON) with
/// `vertex_count` vertices. The provoking vertex is OpenGL's: the last of each triangle or
/// quad, the first of a polygon. Any other mode gives no triangles.
std::vector<AssembledTriangle> AssembleTriangles(unsigned mode, uint32_t vertex_count);

}  // namespace webgl11
