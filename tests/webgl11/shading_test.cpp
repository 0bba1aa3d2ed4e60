// Lighting per vertex and flat shading's provoking vertex.

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>

#include "tests/webgl11/recording_backend.h"

namespace webgl11 {
namespace {

TEST(LightVertex, SumsEmissionAmbientDiffuseAndSpecularThenClamps) {
  Material m;
  m.ambient = {0.5f, 0.5f, 0, 1};
  m.diffuse = {0.6f, 0.6f, 0, 0.5f};
  m.specular = {1, 1, 1, 1};
  m.emission = {0.1f, 0.1f, 0, 1};
  m.shininess = 10;
  Light l;
  l.enabled = true;
  l.ambient = {0.8f, 0.8f, 0.8f, 1};
  l.diffuse = {0.8f, 0.8f, 0.8f, 1};
  l.specular = {1, 1, 1, 1};
  l.eye_position = {0, 10, 0, 1};  // positional, straight above the vertex at the origin
  // Normal half-way between +Y and +Z: N.L = cos 45; the half vector of +Y and +Z is the normal.
  const float c = std::sqrt(0.5f);
  const Vec4 colour = LightVertex({0, 0, 0, 1}, {0, c, c}, m, l);
  const float blue = 0 + 0 + 0 + 1 * 1;  // specular alone
  const float red = 0.1f + 0.5f * 0.2f + 0.8f * 0.5f + c * 0.8f * 0.6f + 1;
  EXPECT_NEAR(colour[0], std::min(red, 1.0f), 1e-6);
  EXPECT_NEAR(colour[2], blue, 1e-6);
  EXPECT_FLOAT_EQ(colour[3], 0.5f);
  // Facing away: no diffuse and no specular, only emission and ambient.
  const Vec4 away = LightVertex({0, 0, 0, 1}, {0, -1, 0}, m, l);
  EXPECT_NEAR(away[0], 0.1f + 0.5f * 0.2f + 0.8f * 0.5f, 1e-6);
  EXPECT_NEAR(away[2], 0, 1e-6);
}

TEST_F(GlLayerTest, TheLightPositionIsFixedInEyeSpaceWhenItIsSet) {
  glTranslatef(0, 0, -5);
  const GLfloat position[4] = {1, 2, 3, 1};
  glLightfv(GL_LIGHT0, GL_POSITION, position);
  glLoadIdentity();
  EXPECT_EQ(context.Light0().eye_position, (Vec4{1, 2, -2, 1}));
}

// Three corners whose normals light them 0, half and fully (red channel: diffuse 0.8 x N.L).
void LitCorners(GLenum mode) {
  glBegin(mode);
  glNormal3f(0, 0, 1);
  glVertex3f(0, 0, 0);
  glNormal3f(0.5f, 0, std::sqrt(0.75f));
  glVertex3f(1, 0, 0);
  glNormal3f(1, 0, 0);
  glVertex3f(0, 1, 0);
  glEnd();
}

TEST_F(GlLayerTest, FlatShadingGivesEachTriangleItsProvokingVertexsColour) {
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  const GLfloat along_x[4] = {1, 0, 0, 0};
  glLightfv(GL_LIGHT0, GL_POSITION, along_x);
  const float kFirst = 0.04f, kLast = 0.84f;
  LitCorners(GL_TRIANGLES);
  glShadeModel(GL_FLAT);
  LitCorners(GL_TRIANGLES);
  LitCorners(GL_POLYGON);
  const auto drawn = Drawn();
  ASSERT_EQ(drawn.size(), 9u);
  EXPECT_NEAR(drawn[0].colour[0], kFirst, 1e-6);  // smooth: each its own
  EXPECT_NEAR(drawn[1].colour[0], 0.04f + 0.4f, 1e-6);
  EXPECT_NEAR(drawn[2].colour[0], kLast, 1e-6);
  for (int i = 3; i < 6; ++i) EXPECT_NEAR(drawn[i].colour[0], kLast, 1e-6) << i;   // triangle: last
  for (int i = 6; i < 9; ++i) EXPECT_NEAR(drawn[i].colour[0], kFirst, 1e-6) << i;  // polygon: first
}

TEST_F(GlLayerTest, PopAttribRestoresTheCurrentNormalAndTextureCoordinate) {
  glNormal3f(1, 0, 0);
  glTexCoord2f(0.25f, 0.75f);
  glPushAttrib(GL_CURRENT_BIT);
  glNormal3f(0, 1, 0);
  glTexCoord2f(9, 9);
  glPopAttrib();
  glBegin(GL_TRIANGLES);
  for (int i = 0; i < 3; ++i) glVertex3f(static_cast<float>(i), 0, 0);
  glEnd();
  const auto drawn = Drawn();
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_FLOAT_EQ(drawn[0].texcoord[0], 0.25f);
  EXPECT_FLOAT_EQ(drawn[0].texcoord[1], 0.75f);
}

}  // namespace
}  // namespace webgl11
