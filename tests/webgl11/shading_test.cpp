// The lighting and shading state each draw carries.

#include <GL/gl.h>
#include <gtest/gtest.h>

#include "tests/webgl11/recording_backend.h"

namespace webgl11 {
namespace {

// Gives neither normal nor texture coordinate, so the vertices take the current ones; the
// attribute test below depends on that.
void Triangle() {
  glBegin(GL_TRIANGLES);
  for (int i = 0; i < 3; ++i) glVertex3f(static_cast<float>(i), 0, 0);
  glEnd();
}

// The position is transformed by the model-view matrix at the time of the glLightfv call: z = 3 -
// 5 = -2. Loading the identity afterwards must not move the light.
TEST_F(GlLayerTest, TheLightPositionIsFixedInEyeSpaceWhenItIsSet) {
  glTranslatef(0, 0, -5);
  const GLfloat position[4] = {1, 2, 3, 1};
  glLightfv(GL_LIGHT0, GL_POSITION, position);
  glLoadIdentity();
  EXPECT_EQ(context.Light0().eye_position, (Vec4{1, 2, -2, 1}));
}

TEST_F(GlLayerTest, DrawsCarryTheMaterialLightAndShadingInForceThen) {
  const GLfloat gold[4] = {0.6f, 0.6f, 0, 1}, shininess = 10, emission[4] = {0.1f, 0.1f, 0, 1};
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  glMaterialfv(GL_FRONT, GL_DIFFUSE, gold);
  glMaterialfv(GL_FRONT, GL_EMISSION, emission);
  glMaterialfv(GL_FRONT, GL_SHININESS, &shininess);
  Triangle();
  glShadeModel(GL_FLAT);
  glMaterialfv(GL_BACK, GL_DIFFUSE, emission);  // back materials light nothing here
  Triangle();
  glDisable(GL_LIGHTING);
  Triangle();
  // The last triangle is still waiting in the batch. Flushing before the reference to draws[0] is
  // taken also matters because a later draw would grow the vector and could leave that reference
  // dangling.
  context.Flush();
  ASSERT_EQ(device.draws.size(), 3u);  // each change of state ends a batch
  const DrawState& lit = device.draws[0].state;
  // No shade model was set before the first triangle, so this also checks that smooth shading is
  // the default.
  EXPECT_TRUE(lit.lighting && lit.light.enabled && lit.smooth);
  EXPECT_EQ(lit.material.diffuse, (Vec4{0.6f, 0.6f, 0, 1}));
  EXPECT_EQ(lit.material.emission, (Vec4{0.1f, 0.1f, 0, 1}));
  EXPECT_FLOAT_EQ(lit.material.shininess, 10);
  EXPECT_FALSE(device.draws[1].state.smooth);
  EXPECT_EQ(device.draws[1].state.material, lit.material);
  EXPECT_FALSE(device.draws[2].state.lighting);
}

TEST_F(GlLayerTest, PopAttribRestoresTheCurrentNormalAndTextureCoordinate) {
  glNormal3f(1, 0, 0);
  glTexCoord2f(0.25f, 0.75f);
  glPushAttrib(GL_CURRENT_BIT);
  glNormal3f(0, 1, 0);
  glTexCoord2f(9, 9);
  // The pop has to come before the triangle, whose vertices pick up whatever is current; without
  // it they would carry normal (0,1,0) and coordinate (9,9).
  glPopAttrib();
  Triangle();
  const auto drawn = Drawn();
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_FLOAT_EQ(drawn[0].normal[0], 1);
  EXPECT_FLOAT_EQ(drawn[0].texcoord[0], 0.25f);
  EXPECT_FLOAT_EQ(drawn[0].texcoord[1], 0.75f);
}

}  // namespace
}  // namespace webgl11
