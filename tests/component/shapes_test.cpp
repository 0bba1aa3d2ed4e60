// The inventory build's single triangle and shape operations on real Mesa: what DrawTriangle
// sends, that each shape operation hands its values to the library unchanged and in order, and
// that shapes leave the model-view matrix to the scene.

#include <GL/gl.h>

#include <functional>

#include "component/RVX_Vivovoz.h"
#include "ruvodadi/RUVODadi.h"
#include "tests/support/feedback.h"
#include "tests/support/headless_gl.h"

namespace vivovoz {
namespace {

using testing::CapturePolygons;
using testing::FeedbackPolygon;

// Fixture with a fixed view, so that expected window positions can be worked out by hand. The
// surface must stay declared ahead of the component that is constructed from it.
class InventoryShapeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rvx.SetStart3D(true);
    glViewport(0, 0, 64, 64);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // 16 units span 64 pixels, so one unit is 4 pixels and the origin lands on (32, 32).
    glOrtho(-8, 8, -8, 8, -8, 8);
    rvx.ResetModelView();
    // Culled polygons never reach the feedback buffer, so culling is off to capture faces of
    // either winding.
    glDisable(GL_CULL_FACE);
  }
  platform::EglSurface surface{64, 64};
  RAVAZazidez rvx{surface};
};

// The current normal outlives glEnd, so this returns the last one sent by the drawing before it.
std::array<float, 3> Normal() {
  std::array<float, 3> n{};
  glGetFloatv(GL_CURRENT_NORMAL, n.data());
  return n;
}

TEST_F(InventoryShapeTest, TriangleSendsItsNormalAndTheFixedTextureCoordinatesInCornerOrder) {
  TTriangle triangle;
  triangle.Corners[0] = {0, 0.5f, 0};
  triangle.Corners[1] = {-0.5f, -0.5f, 0};
  triangle.Corners[2] = {0.5f, -0.5f, 0};
  const std::vector<FeedbackPolygon> polygons = CapturePolygons([&] { rvx.DrawTriangle(triangle); });
  // Both size checks are ASSERTs because the loop below indexes the polygon and its three corners.
  ASSERT_EQ(polygons.size(), 1u);
  ASSERT_EQ(polygons[0].size(), 3u);
  // With 4 pixels per unit around (32, 32), corner (0, 0.5) lands on (32, 34) and corner (-0.5,
  // -0.5) on (30, 30).
  const std::array<std::array<float, 2>, 3> corners = {{{32, 34}, {30, 30}, {34, 30}}};  // window pixels
  const std::array<std::array<float, 2>, 3> texture = {{{0.5f, 0}, {0, -1}, {1, -1}}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(polygons[0][i].window[0], corners[i][0]) << "corner " << i;
    EXPECT_FLOAT_EQ(polygons[0][i].window[1], corners[i][1]) << "corner " << i;
    EXPECT_FLOAT_EQ(polygons[0][i].texture[0], texture[i][0]) << "corner " << i;
    EXPECT_FLOAT_EQ(polygons[0][i].texture[1], texture[i][1]) << "corner " << i;
  }
  EXPECT_EQ(Normal(), (std::array<float, 3>{0, 0, 1}));
}

TEST_F(InventoryShapeTest, CornersOnOneLineSendTheZeroNormal) {
  // A non-zero normal is set first, so the zero normal read afterwards must have come from
  // DrawTriangle.
  glNormal3f(0.6f, 0.8f, 0);
  TTriangle line;
  line.Corners[0] = {0, 0, 0};
  line.Corners[1] = {1, 1, 1};
  line.Corners[2] = {2, 2, 2};
  rvx.DrawTriangle(line);
  EXPECT_EQ(Normal(), (std::array<float, 3>{0, 0, 0}));
}

// A component operation draws exactly what the library function draws with the same values, and
// not what it draws with the values in another order.
TEST_F(InventoryShapeTest, ShapeOperationsPassTheirValuesUnchangedAndInOrder) {
  struct Case {
    const char* name;
    // For shapes with a single value, other_order draws another size instead of swapped values,
    // and for the dodecahedron another solid. It proves that the comparison can tell two drawings
    // apart.
    std::function<void()> component, library, other_order;
  };
  const Case cases[] = {
      {"cube", [&] { rvx.DrawCube(1.5); }, [] { DrawCube(1.5); }, [] { DrawCube(1.0); }},
      {"sphere", [&] { rvx.DrawSphere(0.3); }, [] { DrawSphere(0.3); }, [] { DrawSphere(1.0); }},
      {"cylinder", [&] { rvx.DrawCylinder(0.3, 1.9); }, [] { DrawCylinder(0.3, 1.9); }, [] { DrawCylinder(1.9, 0.3); }},
      {"torus", [&] { rvx.DrawTorus(0.1, 0.3); }, [] { DrawTorus(0.1, 0.3); }, [] { DrawTorus(0.3, 0.1); }},
      {"tetrahedron", [&] { rvx.DrawTetrahedron(1.2); }, [] { DrawTetrahedron(1.2); }, [] { DrawTetrahedron(1.0); }},
      {"octahedron", [&] { rvx.DrawOctahedron(1.0); }, [] { DrawOctahedron(1.0); }, [] { DrawOctahedron(2.0); }},
      {"icosahedron", [&] { rvx.DrawIcosahedron(1.0); }, [] { DrawIcosahedron(1.0); }, [] { DrawIcosahedron(2.0); }},
      {"dodecahedron", [&] { rvx.DrawDodecahedron(1.0); }, [] { DrawDodecahedran(1.0); }, [] { DrawIcosahedron(1.0); }},
      {"box", [&] { rvx.DrawBox(8.0, 1.0, 0.5); }, [] { Box(8.0, 1.0, 0.5); }, [] { Box(0.5, 1.0, 8.0); }},
  };
  // Flattens the captured polygons into window positions in drawing order; texture coordinates are
  // dropped, so they are not compared.
  auto positions = [](const std::function<void()>& draw) {
    std::vector<std::array<float, 3>> out;
    for (const FeedbackPolygon& polygon : CapturePolygons(draw))
      for (const auto& vertex : polygon) out.push_back(vertex.window);
    return out;
  };
  for (const Case& c : cases) {
    const auto drawn = positions(c.component);
    // Two empty captures would compare equal, so each shape must first be shown to draw something.
    EXPECT_FALSE(drawn.empty()) << c.name;
    // Exact equality is possible because both captures pass through the same matrices and
    // viewport. A shape that left the model-view matrix moved would shift the library's capture
    // that follows.
    EXPECT_EQ(drawn, positions(c.library)) << c.name;
    EXPECT_NE(drawn, positions(c.other_order)) << c.name;
  }
}

TEST_F(InventoryShapeTest, TranslationsAroundAShapeAccumulate) {
  // The torus sits between the two moves so that a matrix change it left behind would show in the
  // final comparison.
  rvx.Translate(0, -1, 0);
  rvx.DrawTorus(0.1, 0.3);
  rvx.Translate(0, -0.3f, 0);
  glMatrixMode(GL_MODELVIEW);
  // The expected matrix is built on a pushed copy, and the pop restores the component's result for
  // reading. Repeating both translations, rather than using one of -1.3, gives the same float
  // rounding.
  glPushMatrix();
  glLoadIdentity();
  glTranslatef(0, -1, 0);
  glTranslatef(0, -0.3f, 0);
  const testing::Matrix expected = testing::ReadMatrix(GL_MODELVIEW_MATRIX);
  glPopMatrix();
  EXPECT_EQ(testing::ReadMatrix(GL_MODELVIEW_MATRIX), expected);
}

// ComputeNormal is called on the class and is plain arithmetic here, so no surface or fixture is
// needed.
TEST(ComputeNormalTest, UnitNormalOfTheRightHandedCrossProduct) {
  struct Case {
    TVertex p1, p2, p3, expected;
  };
  // The normal follows (p2 - p1) x (p3 - p1), so swapping p2 and p3 in the second case flips its
  // sign. In the third, edges (2, 0, 0) and (0, 0, 3) give (0, -6, 0), which divided by its length
  // 6 is (0, -1, 0).
  const Case cases[] = {
      {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
      {{1, 1, 1}, {3, 1, 1}, {1, 1, 4}, {0, -1, 0}},  // long edges still give a unit vector
  };
  for (const Case& c : cases) {
    TVertex n;
    RAVAZazidez::ComputeNormal(c.p1, c.p2, c.p3, n);
    EXPECT_FLOAT_EQ(n.X, c.expected.X);
    EXPECT_FLOAT_EQ(n.Y, c.expected.Y);
    EXPECT_FLOAT_EQ(n.Z, c.expected.Z);
  }
  // Corners on one line: the cross product is the zero vector, and it stays so (not divided).
  TVertex degenerate{7, 8, 9};
  // The output starts as (7, 8, 9), so leaving it unwritten fails, and so would dividing by the
  // zero length, since NaN never equals 0.
  RAVAZazidez::ComputeNormal({1, 1, 1}, {2, 2, 2}, {3, 3, 3}, degenerate);
  EXPECT_EQ(degenerate.X, 0);
  EXPECT_EQ(degenerate.Y, 0);
  EXPECT_EQ(degenerate.Z, 0);
}

}  // namespace
}  // namespace vivovoz
