// 2D textures: the upload with the unpack alignment, when a texture is complete enough to draw,
// texture objects each keeping their own image and sampling, and object-linear coordinate
// generation.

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

// Two objects, each with its picture and its sampling: a draw samples the one bound, and
// binding back and forth sends neither picture nor sampling again.
TEST_F(GlLayerTest, TextureObjectsKeepTheirOwnImageAndSampling) {
  const uint8_t red[3] = {255, 0, 0}, blue[3] = {0, 0, 255};
  GLuint names[2] = {0, 0};
  glGenTextures(2, names);
  ASSERT_NE(names[0], 0u);
  ASSERT_NE(names[0], names[1]);
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, names[0]);
  glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, 3, 1, 1, 0, GL_RGB, GL_UNSIGNED_BYTE, red);
  const uint32_t red_handle = device.bound_texture;
  glBindTexture(GL_TEXTURE_2D, names[1]);
  glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
  glTexImage2D(GL_TEXTURE_2D, 0, 3, 1, 1, 0, GL_RGB, GL_UNSIGNED_BYTE, blue);
  const uint32_t blue_handle = device.bound_texture;
  for (int round = 0; round < 2; ++round) {
    glBindTexture(GL_TEXTURE_2D, names[0]);
    Triangle();
    glBindTexture(GL_TEXTURE_2D, names[1]);
    Triangle();
  }
  context.Flush();
  EXPECT_NE(red_handle, 0u);
  EXPECT_NE(red_handle, blue_handle);
  EXPECT_EQ(device.images[red_handle], std::vector<uint8_t>(red, red + 3));
  EXPECT_EQ(device.images[blue_handle], std::vector<uint8_t>(blue, blue + 3));
  ASSERT_EQ(device.draws.size(), 4u) << "a change of texture ends the batch";
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_TRUE(device.draws[i].state.textured);
    EXPECT_EQ(device.draws[i].texture, i % 2 == 0 ? red_handle : blue_handle) << "draw " << i;
  }
  ASSERT_EQ(device.samplings.size(), 2u) << "each object's sampling is sent once";
  EXPECT_EQ(device.samplings[0].min_filter, static_cast<unsigned>(GL_NEAREST));
  EXPECT_EQ(device.samplings[0].wrap_t, static_cast<unsigned>(GL_REPEAT));
  EXPECT_EQ(device.samplings[1].min_filter, static_cast<unsigned>(GL_LINEAR));
  EXPECT_EQ(device.samplings[1].wrap_t, static_cast<unsigned>(GL_CLAMP));
}

// Deleting the bound object leaves the default texture bound (here without a picture, so
// nothing is textured); its name may be handed out again; 0 and unknown names are skipped.
// A list records its binding and binds again when called.
TEST_F(GlLayerTest, DeletedTexturesFallBackToTheDefaultAndListsRecordBindings) {
  const uint8_t pixel[3] = {1, 2, 3};
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, 3, 1, 1, 0, GL_RGB, GL_UNSIGNED_BYTE, pixel);
  const uint32_t handle = device.bound_texture;
  glBindTexture(GL_TEXTURE_2D, 0);
  glNewList(1, GL_COMPILE);
  glBindTexture(GL_TEXTURE_2D, name);
  glEndList();
  EXPECT_EQ(context.BoundTexture(), 0u) << "compiling does not bind";
  glCallList(1);
  EXPECT_EQ(context.BoundTexture(), name);
  EXPECT_EQ(device.bound_texture, handle);

  const GLuint skipped[2] = {0, name + 100};
  glDeleteTextures(2, skipped);
  EXPECT_TRUE(device.deleted_textures.empty());
  glDeleteTextures(1, &name);
  EXPECT_EQ(context.BoundTexture(), 0u);
  EXPECT_EQ(device.bound_texture, 0u);
  EXPECT_EQ(device.deleted_textures, std::vector<uint32_t>{handle});
  glEnable(GL_TEXTURE_2D);
  Triangle();
  context.Flush();
  ASSERT_EQ(device.draws.size(), 1u);
  EXPECT_FALSE(device.draws[0].state.textured);
  GLuint again = 0;
  glGenTextures(1, &again);
  EXPECT_NE(again, 0u);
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
