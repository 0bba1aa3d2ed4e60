// The one 2D texture: its upload with the unpack alignment, when it is complete enough to draw,
// and object-linear coordinate generation.

#include <GL/gl.h>
#include <gtest/gtest.h>

#include "tests/webgl11/recording_backend.h"

namespace webgl11 {
namespace {

void Triangle() {
  glBegin(GL_TRIANGLES);
  glTexCoord2f(0.5f, 0.5f);
  glVertex3f(2, 3, 0);
  glVertex3f(-1, 0, 0);
  glVertex3f(0, 4, 0);
  glEnd();
}

TEST_F(GlLayerTest, RowsAreReadWithTheUnpackAlignment) {
  // 3 x 2 pixels: 9 bytes a row, padded to 12 with the default alignment of 4.
  std::vector<uint8_t> padded(24, 0xEE);
  for (int i = 0; i < 9; ++i) padded[i] = static_cast<uint8_t>(i), padded[12 + i] = static_cast<uint8_t>(100 + i);
  glTexImage2D(GL_TEXTURE_2D, 0, 3, 3, 2, 0, GL_RGB, GL_UNSIGNED_BYTE, padded.data());
  ASSERT_EQ(device.texture.size(), 18u);
  EXPECT_EQ(device.texture[8], 8);
  EXPECT_EQ(device.texture[9], 100);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, 3, 3, 2, 0, GL_RGB, GL_UNSIGNED_BYTE, padded.data());
  EXPECT_EQ(device.texture[9], 0xEE);
}

TEST_F(GlLayerTest, TexturingNeedsAnImageAndANonMipmapFilter) {
  const uint8_t pixel[3] = {1, 2, 3};
  glEnable(GL_TEXTURE_2D);
  glTexImage2D(GL_TEXTURE_2D, 0, 3, 1, 1, 0, GL_RGB, GL_UNSIGNED_BYTE, pixel);
  Triangle();  // default minifying filter wants mipmaps: incomplete
  glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  Triangle();
  glTexImage2D(GL_TEXTURE_2D, 0, 3, 0, 0, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);  // a failed picture
  Triangle();
  context.Flush();
  ASSERT_EQ(device.draws.size(), 3u);
  EXPECT_FALSE(device.draws[0].state.textured);
  EXPECT_TRUE(device.draws[1].state.textured);
  EXPECT_FALSE(device.draws[2].state.textured);
  ASSERT_EQ(device.samplings.size(), 1u);
  EXPECT_EQ(device.samplings[0].min_filter, static_cast<unsigned>(GL_NEAREST));
}

TEST_F(GlLayerTest, GenerationPlanesAndSwitchesGoWithTheDraw) {
  const GLfloat object_x[4] = {1, 0, 0, 0.5f};
  glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
  glTexGenfv(GL_S, GL_OBJECT_PLANE, object_x);
  glTexGenfv(GL_T, GL_OBJECT_PLANE, object_x);
  glEnable(GL_TEXTURE_GEN_S);
  Triangle();
  context.Flush();
  ASSERT_EQ(device.draws.size(), 1u);
  const DrawState& state = device.draws[0].state;
  EXPECT_TRUE(state.gen_s);
  EXPECT_FALSE(state.gen_t);
  EXPECT_EQ(state.plane_s, (Vec4{1, 0, 0, 0.5f}));
  EXPECT_EQ(state.plane_t, (Vec4{1, 0, 0, 0.5f}));
  EXPECT_FLOAT_EQ(device.draws[0].vertices[0].texcoord[1], 0.5f);  // the current coordinate
}

}  // namespace
}  // namespace webgl11
