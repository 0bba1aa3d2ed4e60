#include "webgl11/primitive_assembly.h"

#include <GL/gl.h>

namespace webgl11 {

std::vector<AssembledTriangle> AssembleTriangles(unsigned mode, uint32_t n) {
  std::vector<AssembledTriangle> out;
  switch (mode) {
    case GL_TRIANGLES:
      for (uint32_t i = 0; i + 3 <= n; i += 3) out.push_back({{i, i + 1, i + 2}, i + 2});
      break;
    case GL_QUADS:
      for (uint32_t i = 0; i + 4 <= n; i += 4) {
        out.push_back({{i, i + 1, i + 2}, i + 3});
        out.push_back({{i, i + 2, i + 3}, i + 3});
      }
      break;
    case GL_POLYGON:
      for (uint32_t i = 1; i + 1 < n; ++i) out.push_back({{0, i, i + 1}, 0});
      break;
    default:
      break;
  }
  return out;
}

}  // namespace webgl11
