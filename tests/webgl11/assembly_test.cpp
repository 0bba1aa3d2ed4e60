// Primitives into triangles: Mesa's split, with OpenGL's provoking vertex last in each.

#include <GL/gl.h>
#include <gtest/gtest.h>

#include "webgl11/primitive_assembly.h"

namespace webgl11 {
namespace {

struct Case {
  const char* name;
  unsigned mode;
  uint32_t vertices;
  std::vector<uint32_t> expected;
};

TEST(AssembleTriangles, EachModeAsOpenGLDrawsItWithTheProvokingVertexLast) {
  // Leftover vertices form nothing: 8 vertices give two triangles, 9 give two quads of two
  // triangles each. A polygon of n vertices gives n - 2 triangles, each ending on vertex 0.
  const Case cases[] = {
      {"triangles, trailing pair dropped", GL_TRIANGLES, 8, {0, 1, 2, 3, 4, 5}},
      {"quads, each ending on its last corner", GL_QUADS, 9, {0, 1, 3, 1, 2, 3, 4, 5, 7, 5, 6, 7}},
      {"polygon as a fan ending on its first corner", GL_POLYGON, 5, {1, 2, 0, 2, 3, 0, 3, 4, 0}},
      {"polygon of two vertices", GL_POLYGON, 2, {}},
      {"quad of three vertices", GL_QUADS, 3, {}},
      {"a mode outside the subset", 0x0001 /* GL_LINES */, 6, {}},
  };
  for (const Case& c : cases) {
    // The 99 must survive the call. It also gives the erase below an element to remove in the
    // cases that expect no triangles.
    std::vector<uint32_t> corners = {99};  // appended to, never cleared
    AssembleTriangles(c.mode, c.vertices, corners);
    corners.erase(corners.begin());
    EXPECT_EQ(corners, c.expected) << c.name;
  }
}

}  // namespace
}  // namespace webgl11
