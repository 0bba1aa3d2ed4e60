// Display lists: recorded into device geometry, not drawn, while compiled; one draw per run of
// primitives when called; replaced when compiled again; the current normal and texture
// coordinate carried into vertices that do not give their own, and left as OpenGL leaves them.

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

TEST_F(GlLayerTest, CompilingDrawsNothingAndEachCallDrawsTheListOnce) {
  glNewList(7, GL_COMPILE);
  for (int i = 0; i < 100; ++i) Quad(static_cast<float>(i));
  glEndList();
  EXPECT_TRUE(Drawn().empty());
  ASSERT_TRUE(context.HasList(7));
  ASSERT_EQ(device.stored.size(), 1u);
  EXPECT_EQ(device.stored.begin()->second.size(), 600u);
  glCallList(7);
  glCallList(7);
  ASSERT_EQ(device.draws.size(), 2u);  // a run of primitives is one draw
  EXPECT_EQ(device.draws[1].vertices.size(), 600u);
  EXPECT_FLOAT_EQ(device.draws[1].vertices[599].position[2], 99);
}

TEST_F(GlLayerTest, CompilingAgainReplacesTheList) {
  glNewList(3, GL_COMPILE);
  Quad(0);
  Quad(0);
  glEndList();
  const uint32_t first = device.stored.begin()->first;
  glNewList(3, GL_COMPILE);
  Quad(-0.5f);
  glEndList();
  EXPECT_EQ(device.released, std::vector<uint32_t>{first});
  glCallList(3);
  const auto drawn = Drawn();
  ASSERT_EQ(drawn.size(), 6u);
  EXPECT_FLOAT_EQ(drawn[0].position[2], -0.5f);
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

TEST_F(GlLayerTest, AListsVerticesWithoutAttributesTakeTheOnesCurrentWhenItIsCalled) {
  glNewList(1, GL_COMPILE);
  glBegin(GL_TRIANGLES);
  glVertex3f(0, 0, 0);
  glTexCoord2f(0.5f, 0.25f);  // from here on the list's own coordinate
  glVertex3f(1, 0, 0);
  glNormal3f(0, 1, 0);
  glVertex3f(0, 1, 0);
  glEnd();
  glEndList();
  glNormal3f(1, 0, 0);
  glTexCoord2f(9, 9);
  glCallList(1);
  ASSERT_EQ(device.draws.size(), 1u);
  const auto& d = device.draws[0];
  EXPECT_EQ(d.vertices[0].source, kCurrentNormal | kCurrentTexCoord);
  EXPECT_EQ(d.vertices[1].source, kCurrentNormal);
  EXPECT_EQ(d.vertices[2].source, kOwnAttributes);
  EXPECT_FLOAT_EQ(d.vertices[2].normal[1], 1);
  EXPECT_FLOAT_EQ(d.vertices[1].texcoord[0], 0.5f);
  EXPECT_EQ(d.state.normal, (std::array<float, 3>{1, 0, 0}));
  EXPECT_EQ(d.state.texcoord, (std::array<float, 2>{9, 9}));
  // After the call the list's last normal and coordinate are current, as in OpenGL.
  glBegin(GL_TRIANGLES);
  for (int i = 0; i < 3; ++i) glVertex3f(0, 0, 0);
  glEnd();
  const auto drawn = Drawn();
  EXPECT_FLOAT_EQ(drawn.back().normal[1], 1);
  EXPECT_FLOAT_EQ(drawn.back().texcoord[1], 0.25f);
}

TEST_F(GlLayerTest, ANormalGivenOnceInsideBeginCarriesToEveryVertex) {
  glNormal3f(1, 0, 0);
  Quad(0);
  glNewList(2, GL_COMPILE);
  Quad(0);
  glEndList();
  glNormal3f(1, 0, 0);
  glCallList(2);
  const auto drawn = Drawn();
  ASSERT_EQ(drawn.size(), 12u);
  for (const ObjectVertex& v : drawn) {
    EXPECT_EQ(static_cast<int>(v.source) & kCurrentNormal, 0);
    EXPECT_FLOAT_EQ(v.normal[2], 1);
  }
}

}  // namespace
}  // namespace webgl11
