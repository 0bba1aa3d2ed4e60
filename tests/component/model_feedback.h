#pragma once
// What a display list draws, read back through OpenGL's feedback mode.

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

namespace vivovoz::testing {

/// One polygon as rasterised: its corners in window coordinates (x, y), in order.
using FedPolygon = std::vector<std::array<float, 2>>;

/// Window-sized orthographic view of the unit square: (0, 0) and (1, 1) land on the corners of
/// a width x height viewport. Model-view identity.
inline void ViewUnitSquare(int width, int height) {
  glViewport(0, 0, width, height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, 1, 0, 1, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

/// Calls `list` in feedback mode and returns the polygons it drew (after culling).
inline std::vector<FedPolygon> FeedbackPolygons(GLuint list) {
  std::vector<GLfloat> buffer(1 << 16);
  glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_2D, buffer.data());
  glRenderMode(GL_FEEDBACK);
  glCallList(list);
  const GLint used = glRenderMode(GL_RENDER);
  std::vector<FedPolygon> polygons;
  for (GLint i = 0; i < used;) {
    const auto token = static_cast<GLint>(buffer[static_cast<size_t>(i++)]);
    if (token != GL_POLYGON_TOKEN) break;  // only polygons are expected from the models
    const auto corners = static_cast<GLint>(buffer[static_cast<size_t>(i++)]);
    FedPolygon polygon;
    for (GLint c = 0; c < corners; ++c, i += 2)
      polygon.push_back({buffer[static_cast<size_t>(i)], buffer[static_cast<size_t>(i + 1)]});
    polygons.push_back(polygon);
  }
  return polygons;
}

/// Twice the signed area: positive for counter-clockwise corners on screen.
inline float SignedArea(const FedPolygon& polygon) {
  float area = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const auto& a = polygon[i];
    const auto& b = polygon[(i + 1) % polygon.size()];
    area += a[0] * b[1] - b[0] * a[1];
  }
  return area;
}

/// `polygon` rotated to start at its smallest corner: equal for the same cyclic order, since the
/// rasteriser may start a polygon at any of its corners.
inline FedPolygon Canonical(FedPolygon polygon) {
  std::rotate(polygon.begin(), std::min_element(polygon.begin(), polygon.end()), polygon.end());
  return polygon;
}

/// Every corner of `polygons` once (quadrilaterals come back as two triangles).
inline std::set<std::array<float, 2>> CornerSet(const std::vector<FedPolygon>& polygons) {
  std::set<std::array<float, 2>> corners;
  for (const auto& polygon : polygons) corners.insert(polygon.begin(), polygon.end());
  return corners;
}

/// Twice the signed area of all polygons together.
inline float TotalSignedArea(const std::vector<FedPolygon>& polygons) {
  float area = 0;
  for (const auto& polygon : polygons) area += SignedArea(polygon);
  return area;
}

}  // namespace vivovoz::testing
