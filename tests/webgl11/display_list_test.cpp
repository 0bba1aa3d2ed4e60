// Display lists: recorded, not drawn, while compiled; replayed by glCallList; replaced when
// compiled again; the current normal carried into vertices that do not give their own.

#include <GL/gl.h>
#include <gtest/gtest.h>

#include "tests/webgl11/recording_backend.h"

namespace webgl11 {
namespace {

void Quad(float z) {
  glBegin(GL_QUADS);
  glNormal3f(0, 0, 1);
  glVertex3f(0, 0, z);
  glVertex3f(1, 0, z);
  glVertex3f(1, 1, z);
  glVertex3f(0, 1, z);
  glEnd();
}

TEST_F(GlLayerTest, CompilingDrawsNothingAndEachCallDrawsTheList) {
  glNewList(7, GL_COMPILE);
  Quad(0);
  glEndList();
  EXPECT_TRUE(Drawn().empty());
  EXPECT_TRUE(context.HasList(7));
  glCallList(7);
  glCallList(7);
  EXPECT_EQ(Drawn().size(), 12u);
}

TEST_F(GlLayerTest, CompilingAgainReplacesTheList) {
  glNewList(3, GL_COMPILE);
  Quad(0);
  Quad(0);
  glEndList();
  glNewList(3, GL_COMPILE);
  Quad(-0.5f);
  glEndList();
  glCallList(3);
  const auto drawn = Drawn();
  ASSERT_EQ(drawn.size(), 6u);
  EXPECT_FLOAT_EQ(drawn[0].clip[2], -0.5f);
}

TEST_F(GlLayerTest, UnknownNestedAndSelfCallingListsEndSafely) {
  glCallList(99);
  glNewList(0, GL_COMPILE);  // 0 names no list: the calls after it run at once
  Quad(0);
  glEndList();
  EXPECT_EQ(Drawn().size(), 6u);
  glNewList(5, GL_COMPILE);
  Quad(0);
  glCallList(5);  // calls itself: replay stops at the nesting limit
  glEndList();
  glNewList(6, GL_COMPILE);
  glCallList(5);
  glEndList();
  glCallList(6);
  // 64 levels in all: list 6, then list 5 63 times over.
  EXPECT_EQ(Drawn().size(), 6u + 6u * 63);
}

TEST_F(GlLayerTest, AListWithoutNormalsUsesTheNormalCurrentWhenItIsCalled) {
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  const GLfloat towards_z[4] = {0, 0, 1, 0};
  glLightfv(GL_LIGHT0, GL_POSITION, towards_z);
  glNewList(1, GL_COMPILE);
  glBegin(GL_TRIANGLES);
  glVertex3f(0, 0, 0);
  glVertex3f(1, 0, 0);
  glVertex3f(0, 1, 0);
  glEnd();
  glEndList();
  glNormal3f(1, 0, 0);  // at right angles to the light: ambient only
  glCallList(1);
  glNormal3f(0, 0, 1);  // facing the light: ambient and diffuse
  glCallList(1);
  const auto drawn = Drawn();
  ASSERT_EQ(drawn.size(), 6u);
  EXPECT_NEAR(drawn[0].colour[0], 0.04f, 1e-6);         // 0.2 material x 0.2 global ambient
  EXPECT_NEAR(drawn[3].colour[0], 0.04f + 0.8f, 1e-6);  // + 0.8 diffuse x 1 light
}

TEST_F(GlLayerTest, ANormalGivenOnceInsideBeginCarriesToEveryVertex) {
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  glNormal3f(1, 0, 0);
  Quad(0);  // its one normal faces the default light
  const auto drawn = Drawn();
  ASSERT_EQ(drawn.size(), 6u);
  for (const DeviceVertex& v : drawn) EXPECT_NEAR(v.colour[1], 0.84f, 1e-6);
}

}  // namespace
}  // namespace webgl11
