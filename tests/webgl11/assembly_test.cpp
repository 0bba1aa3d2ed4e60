// Primitives into triangles, and which vertex colours a flat-shaded triangle.

#include <GL/gl.h>
#include <gtest/gtest.h>

#include "webgl11/primitive_assembly.h"

namespace webgl11 {
namespace {

struct Case {
  const char* name;
  unsigned mode;
  uint32_t vertices;
  std::vector<std::array<uint32_t, 4>> expected;  // corners, then provoking vertex
};

TEST(AssembleTriangles, EachModeAsOpenGLDrawsIt) {
  const Case cases[] = {
      {"triangles, trailing pair dropped", GL_TRIANGLES, 8, {{0, 1, 2, 2}, {3, 4, 5, 5}}},
      {"quads as two triangles, last vertex provoking", GL_QUADS, 9, {{0, 1, 2, 3}, {0, 2, 3, 3}, {4, 5, 6, 7}, {4, 6, 7, 7}}},
      {"polygon as a fan, first vertex provoking", GL_POLYGON, 5, {{0, 1, 2, 0}, {0, 2, 3, 0}, {0, 3, 4, 0}}},
      {"polygon of two vertices", GL_POLYGON, 2, {}},
      {"quad of three vertices", GL_QUADS, 3, {}},
      {"a mode outside the subset", 0x0001 /* GL_LINES */, 6, {}},
  };
  for (const Case& c : cases) {
    const auto triangles = AssembleTriangles(c.mode, c.vertices);
    ASSERT_EQ(triangles.size(), c.expected.size()) << c.name;
    for (size_t i = 0; i < triangles.size(); ++i) {
      const auto& t = triangles[i];
      EXPECT_EQ((std::array<uint32_t, 4>{t.corner[0], t.corner[1], t.corner[2], t.provoking}), c.expected[i]) << c.name;
    }
  }
}

}  // namespace
}  // namespace webgl11
