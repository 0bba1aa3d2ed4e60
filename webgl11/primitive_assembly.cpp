/*
 * Splits a primitive into triangle corner indices, appending them so that out may already hold
 * others.
 */
#include "webgl11/primitive_assembly.h"

#include <GL/gl.h>

namespace webgl11 {

void AssembleTriangles(unsigned mode, uint32_t n, std::vector<uint32_t>& out) {
  const auto triangle = [&out](uint32_t a, uint32_t b, uint32_t c) { out.insert(out.end(), {a, b, c}); };
  switch (mode) {
    case GL_TRIANGLES:
      // Adding to i avoids n - 3, which would wrap round for an unsigned n below 3.
      for (uint32_t i = 0; i + 3 <= n; i += 3) triangle(i, i + 1, i + 2);
      break;
    case GL_QUADS:
      for (uint32_t i = 0; i + 4 <= n; i += 4) {
        triangle(i, i + 1, i + 3);
        triangle(i + 1, i + 2, i + 3);
      }
      break;
    case GL_POLYGON:
      for (uint32_t i = 1; i + 1 < n; ++i) triangle(i, i + 1, 0);
      break;
    default:
      break;
  }
}

}  // namespace webgl11
