// The matrix calls: what each multiplies in, in which order, on which matrix.

#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <cmath>

#include "tests/webgl11/recording_backend.h"

namespace webgl11 {
namespace {

// Compares all four components without dividing by w, so an expected clip-space point has to be
// given undivided.
void ExpectPoint(const Mat4& m, Vec4 in, Vec4 expected) {
  const Vec4 out = m.Apply(in);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(out[i], expected[i], 1e-5) << "component " << i;
}

TEST(Mat4, RotationTurnsAboutTheNormalisedAxisCounterClockwise) {
  ExpectPoint(Mat4::Rotation(90, 0, 0, 5), {1, 0, 0, 1}, {0, 1, 0, 1});
  ExpectPoint(Mat4::Rotation(90, 1, 0, 0), {0, 1, 0, 1}, {0, 0, 1, 1});
  ExpectPoint(Mat4::Rotation(-90, 0, 1, 0), {0, 0, 1, 1}, {-1, 0, 0, 1});
  // A third of a turn about the diagonal moves x to y, y to z and z to x.
  ExpectPoint(Mat4::Rotation(120, 1, 1, 1), {1, 0, 0, 1}, {0, 1, 0, 1});
  // An axis of length zero has no direction to normalise; the point must come back unchanged
  // rather than as NaNs.
  ExpectPoint(Mat4::Rotation(45, 0, 0, 0), {1, 2, 3, 1}, {1, 2, 3, 1});
}

TEST(Mat4, PerspectiveIsGlusMatrix) {
  const Mat4 p = Mat4::Perspective(65, 497.0 / 427.0, 1, 500);
  // The cotangent of half the field of view, 65 / 2 = 32.5 degrees. m[5] scales y by it, and m[0]
  // scales x by it over the aspect ratio.
  const float f = static_cast<float>(1 / std::tan(32.5 * M_PI / 180));
  // The near plane maps to depth -1, the far plane to +1, the field's top edge to y = w.
  ExpectPoint(p, {0, 0, -1, 1}, {0, 0, -1, 1});
  // At the far plane w is 500, the distance in front of the eye, so the depth becomes 1 only after
  // the division.
  const Vec4 far = p.Apply({0, 0, -500, 1});
  EXPECT_NEAR(far[2] / far[3], 1, 1e-5);
  EXPECT_NEAR(p.m[5], f, 1e-5);
  EXPECT_NEAR(p.m[0], f / (497.0 / 427.0), 1e-5);
  // Degenerate frusta leave the matrix alone, as GLU does.
  for (Mat4 degenerate : {Mat4::Perspective(65, 1, 1, 1), Mat4::Perspective(0, 1, 1, 2), Mat4::Perspective(65, 0, 1, 2)})
    EXPECT_EQ(degenerate.m, Mat4::Identity().m);
}

TEST(Mat4, NormalMatrixIsTheInverseTransposeWithoutRenormalising) {
  // For a pure scale the inverse transpose holds the reciprocals on its diagonal: 2, 4, 1 become
  // 0.5, 0.25, 1. A scale of 0 has no inverse and gives nine zeros.
  const std::array<float, 9> n = Mat4::Scaling(2, 4, 1).NormalMatrix();
  EXPECT_FLOAT_EQ(n[0], 0.5f);
  EXPECT_FLOAT_EQ(n[4], 0.25f);
  EXPECT_FLOAT_EQ(n[8], 1);
  EXPECT_EQ(Mat4::Scaling(0, 1, 1).NormalMatrix(), (std::array<float, 9>{}));
}

TEST_F(GlLayerTest, MatrixCallsMultiplyOnTheRightOfTheMatrixModesMatrix) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(65, 1, 1, 200);
  glRotatef(90, 0, 1, 0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glTranslatef(1, 2, 3);
  glScalef(2, 2, 2);
  // The scale applies first, then the translation: (1,1,1) -> (2,2,2) -> (3,4,5).
  ExpectPoint(context.ModelView(), {1, 1, 1, 1}, {3, 4, 5, 1});
  // The rotation was multiplied in last, so it acts first: it turns (1,0,0) into (0,0,-1), which
  // the perspective then maps.
  ExpectPoint(context.Projection(), {1, 0, 0, 0}, Mat4::Perspective(65, 1, 1, 200).Apply({0, 0, -1, 0}));
  glMatrixMode(GL_PROJECTION);
  // Must reset the projection alone; the model-view matrix keeps its translation and scale.
  glLoadIdentity();
  EXPECT_EQ(context.Projection().m, Mat4::Identity().m);
  ExpectPoint(context.ModelView(), {1, 1, 1, 1}, {3, 4, 5, 1});
}

TEST_F(GlLayerTest, VerticesReachTheDeviceInObjectSpaceWithTheMatricesInForce) {
  glMatrixMode(GL_PROJECTION);
  gluPerspective(90, 2, 1, 10);
  glMatrixMode(GL_MODELVIEW);
  glTranslatef(0, 0, -2);
  glScalef(1, 2, 4);
  glBegin(GL_TRIANGLES);
  glVertex3f(1, 1, 0);
  glVertex3f(0, 0, 0);
  glVertex3f(1, 0, 0);
  glEnd();
  const auto drawn = Drawn();
  ASSERT_EQ(drawn.size(), 3u);
  // Still 1, not 2: the y scale of 2 travels in the draw's matrices and is not applied to the
  // vertex. It shows up as 1 / 2 in the normal matrix below.
  EXPECT_FLOAT_EQ(drawn[0].position[1], 1);
  const DrawState& state = device.draws[0].state;
  EXPECT_EQ(state.modelview.m, context.ModelView().m);
  EXPECT_EQ(state.projection.m, context.Projection().m);
  EXPECT_EQ(state.normal_matrix, context.ModelView().NormalMatrix());
  EXPECT_FLOAT_EQ(state.normal_matrix[4], 0.5f);
}

}  // namespace
}  // namespace webgl11
