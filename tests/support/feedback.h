#pragma once
// OpenGL feedback mode for tests: what a drawing call sends down the pipeline, polygon by
// polygon, after transformation and lighting (window coordinates, lit colour, texture
// coordinates), without rasterising anything.

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

namespace vivovoz::testing {

struct FeedbackVertex {
  std::array<float, 3> window;   // x, y in pixels; z as depth in [0, 1]
  std::array<float, 4> colour;   // RGBA after lighting
  std::array<float, 4> texture;  // s, t, r, q
};
using FeedbackPolygon = std::vector<FeedbackVertex>;

/// Runs `draw` in feedback mode and returns the polygons it produced, in order. Points, lines
/// and pass-through markers are skipped. Fails the calling test if the buffer overflows.
inline std::vector<FeedbackPolygon> CapturePolygons(const std::function<void()>& draw, size_t capacity = 1 << 21) {
  std::vector<GLfloat> buffer(capacity);
  glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D_COLOR_TEXTURE, buffer.data());
  glRenderMode(GL_FEEDBACK);
  draw();
  const GLint used = glRenderMode(GL_RENDER);
  EXPECT_GE(used, 0) << "feedback buffer overflow";
  std::vector<FeedbackPolygon> polygons;
  constexpr int kVertexFloats = 3 + 4 + 4;
  for (GLint i = 0; i < used;) {
    const GLint token = static_cast<GLint>(buffer[static_cast<size_t>(i++)]);
    int vertices = 0;
    switch (token) {
      case GL_POLYGON_TOKEN: vertices = static_cast<int>(buffer[static_cast<size_t>(i++)]); break;
      case GL_PASS_THROUGH_TOKEN: ++i; continue;
      case GL_POINT_TOKEN: case GL_BITMAP_TOKEN: case GL_DRAW_PIXEL_TOKEN: case GL_COPY_PIXEL_TOKEN:
        i += kVertexFloats;
        continue;
      case GL_LINE_TOKEN: case GL_LINE_RESET_TOKEN: i += 2 * kVertexFloats; continue;
      default: ADD_FAILURE() << "unknown feedback token " << token; return polygons;
    }
    FeedbackPolygon polygon;
    for (int v = 0; v < vertices; ++v, i += kVertexFloats) {
      const GLfloat* f = &buffer[static_cast<size_t>(i)];
      polygon.push_back({{f[0], f[1], f[2]}, {f[3], f[4], f[5], f[6]}, {f[7], f[8], f[9], f[10]}});
    }
    polygons.push_back(std::move(polygon));
  }
  return polygons;
}

}  // namespace vivovoz::testing
