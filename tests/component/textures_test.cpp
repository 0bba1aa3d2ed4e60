// Texture slots on real Mesa, in both builds: what an enabling call leaves in OpenGL, when a
// file is read and when a picture is sent, the "Neeee" report, and that pictures show upright
// with the models' texture coordinates.

#include <GL/gl.h>

#include <cmath>
#include <functional>

#include "component/RVX_Vivovoz.h"
#include "platform/message_box.h"
#include "tests/component/load_bmp_counter.h"
#include "tests/component/tex_image_counter.h"
#include "tests/support/bmp_writer.h"
#include "tests/support/headless_gl.h"
#include "tests/support/temp_dir.h"

namespace vivovoz {
namespace {

using testing::LoadBmpCalls;
using testing::TexImageCalls;

// The plain slot under test, and another slot of the same build.
#if defined(RVX_BUILD_WALKTHROUGH)
void UsePlain(RAVAZazidez& rvx, const std::string& name, bool enable) { rvx.UseTexture1(name, enable); }
void UseOther(RAVAZazidez& rvx, const std::string& name, bool enable) { rvx.UseTexture2(name, enable); }
#else
void UsePlain(RAVAZazidez& rvx, const std::string& name, bool enable) { rvx.UseTexture(name, enable); }
void UseOther(RAVAZazidez& rvx, const std::string& name, bool enable) { rvx.UseGeneratedTexture(name, enable); }
#endif

GLint Integer(GLenum which) {
  GLint value = 0;
  glGetIntegerv(which, &value);
  return value;
}
GLint TexParameter(GLenum which) {
  GLint value = 0;
  glGetTexParameteriv(GL_TEXTURE_2D, which, &value);
  return value;
}

// The current texture image, bottom row first.
std::vector<uint8_t> TextureImage() {
  GLint width = 0, height = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 3);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

std::vector<uint8_t> Bytes(const testing::PixelValues& colours) {
  std::vector<uint8_t> out;
  for (uint32_t c : colours) out.insert(out.end(), {uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c)});
  return out;
}

class TextureSlotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rvx.SetStart3D(true);
    previous_handler_ = platform::SetMessageBoxHandler([this](const std::string& text) {
      messages.push_back(text);
      if (while_message_open) while_message_open();
    });
    testing::ResetLoadBmpCalls();
    testing::ResetTexImageCalls();
  }
  void TearDown() override { platform::SetMessageBoxHandler(previous_handler_); }

  // Writes a 24-bit picture of `colours` (0xRRGGBB, bottom row first) and returns its path.
  std::string Picture(const std::string& name, int width, int height, const testing::PixelValues& colours) {
    testing::WriteFile(dir / name, testing::WriteRgbBmp(width, height, colours));
    return dir / name;
  }
  // A 4 x 2 picture in one colour.
  std::string Plain(const std::string& name, uint32_t colour) { return Picture(name, 4, 2, testing::PixelValues(8, colour)); }

  platform::EglSurface surface{32, 32};
  RAVAZazidez rvx{surface};
  testing::TempDir dir;
  std::vector<std::string> messages;
  std::function<void()> while_message_open;  // what further frames do while the box is open

 private:
  platform::MessageBoxHandler previous_handler_;
};

TEST_F(TextureSlotTest, FirstEnablingCallLoadsOnceAndUploadsThePictureAsItIs) {
  const testing::PixelValues colours = {0x102030, 0x405060, 0x708090, 0xA0B0C0, 0xD0E0F0, 0x112233};
  const std::string name = Picture("three_by_two.bmp", 3, 2, colours);  // odd row length
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  UsePlain(rvx, name, true);
  EXPECT_EQ(LoadBmpCalls(), 1);
  EXPECT_EQ(Integer(GL_UNPACK_ALIGNMENT), 1);
  GLint env_mode = 0;
  glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &env_mode);
  EXPECT_EQ(env_mode, GL_MODULATE);
  EXPECT_EQ(TexParameter(GL_TEXTURE_WRAP_S), GL_REPEAT);
  EXPECT_EQ(TexParameter(GL_TEXTURE_WRAP_T), GL_REPEAT);
  EXPECT_EQ(TexParameter(GL_TEXTURE_MAG_FILTER), GL_NEAREST);
  EXPECT_EQ(TexParameter(GL_TEXTURE_MIN_FILTER), GL_NEAREST);
  EXPECT_NE(Integer(GL_TEXTURE_BINDING_2D), 0) << "the slot's own texture object is bound";
  EXPECT_EQ(TexImageCalls(), 1);
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
  EXPECT_EQ(TextureImage(), Bytes(colours));
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// Each slot keeps its picture on the device: while a slot keeps its name it neither reads the
// file nor sends the picture again, and still shows its own picture after another slot's; a new
// name reads and sends once more, and so does going back to the earlier name.
TEST_F(TextureSlotTest, APictureIsSentOnceWhileTheSlotKeepsItsName) {
  const std::string red = Plain("red.bmp", 0xFF0000), blue = Plain("blue.bmp", 0x0000FF);
  const std::string green = Plain("green.bmp", 0x00FF00);
  for (int frame = 0; frame < 3; ++frame) {
    UsePlain(rvx, red, true);
    EXPECT_EQ(TextureImage(), Bytes(testing::PixelValues(8, 0xFF0000))) << "frame " << frame;
    UsePlain(rvx, "", false);
    UseOther(rvx, blue, true);
    EXPECT_EQ(TextureImage(), Bytes(testing::PixelValues(8, 0x0000FF))) << "frame " << frame;
    UseOther(rvx, "", false);
  }
  EXPECT_EQ(LoadBmpCalls(), 2);
  EXPECT_EQ(TexImageCalls(), 2);

  UsePlain(rvx, green, true);
  EXPECT_EQ(TextureImage(), Bytes(testing::PixelValues(8, 0x00FF00)));
  UsePlain(rvx, green, true);
  EXPECT_EQ(LoadBmpCalls(), 3);
  EXPECT_EQ(TexImageCalls(), 3);
  UsePlain(rvx, red, true);
  EXPECT_EQ(TextureImage(), Bytes(testing::PixelValues(8, 0xFF0000)));
  EXPECT_EQ(LoadBmpCalls(), 4);
  EXPECT_EQ(TexImageCalls(), 4);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(TextureSlotTest, DisablingTurnsTexturingOffAndKeepsTheName) {
  const std::string green = Plain("green.bmp", 0x00FF00);
  UsePlain(rvx, green, true);
  UsePlain(rvx, "", false);
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
  UsePlain(rvx, green, true);
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
  EXPECT_EQ(LoadBmpCalls(), 1);
}

TEST_F(TextureSlotTest, ANameInOtherLetterCaseCountsAsNewAndIsLoaded) {
  const std::string name = Plain("Grass.bmp", 0x00FF00);
  UsePlain(rvx, name, true);
  UsePlain(rvx, dir / "GRASS.BMP", true);  // the same file, found whatever its case
  EXPECT_EQ(LoadBmpCalls(), 2);
  EXPECT_EQ(TextureImage(), Bytes(testing::PixelValues(8, 0x00FF00)));
}

// Frames drawn while the message box is open call the slot again with the same name: they
// must find the name recorded already and neither load the file nor show the box again.
TEST_F(TextureSlotTest, AMissingPictureShowsNeeeeOnceAndTexturingGoesOn) {
  const std::string missing = dir / "missing.bmp";
  int frames_during_message = 0;
  while_message_open = [&] {
    ++frames_during_message;
    UsePlain(rvx, missing, true);
  };
  UsePlain(rvx, missing, true);
  UsePlain(rvx, missing, true);
  EXPECT_EQ(messages, std::vector<std::string>{"Neeee"});
  EXPECT_EQ(frames_during_message, 1);
  EXPECT_EQ(LoadBmpCalls(), 1);
  EXPECT_EQ(TexImageCalls(), 1) << "the frame behind the box sent the picture, the interrupted call not again";
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

#if defined(RVX_BUILD_WALKTHROUGH)

// A walk-through slot loads whenever it holds no picture, its initial name included.
TEST_F(TextureSlotTest, InitialNameIsLoadedLikeAnyOtherWhileTheSlotHasNoPicture) {
  rvx.UseTexture7("Testinf Testing", true);
  EXPECT_EQ(LoadBmpCalls(), 1);
  EXPECT_EQ(messages, std::vector<std::string>{"Neeee"});
  rvx.UseTexture7("Testinf Testing", true);
  EXPECT_EQ(LoadBmpCalls(), 1);
}

TEST_F(TextureSlotTest, SevenSlotsEachKeepTheirOwnPicture) {
  using Use = void (RAVAZazidez::*)(const std::string&, bool);
  const Use slots[] = {&RAVAZazidez::UseTexture1, &RAVAZazidez::UseTexture2, &RAVAZazidez::UseTexture3,
                       &RAVAZazidez::UseTexture4, &RAVAZazidez::UseTexture5, &RAVAZazidez::UseTexture6,
                       &RAVAZazidez::UseTexture7};
  std::vector<std::string> names;
  for (uint32_t i = 0; i < 7; ++i) names.push_back(Plain("slot" + std::to_string(i) + ".bmp", 0x010101 * (i + 1)));
  for (int round = 0; round < 2; ++round) {
    for (size_t i = 0; i < 7; ++i) {
      (rvx.*slots[i])(names[i], true);
      EXPECT_EQ(TextureImage(), Bytes(testing::PixelValues(8, 0x010101 * uint32_t(i + 1)))) << "slot " << i + 1;
    }
  }
  EXPECT_EQ(LoadBmpCalls(), 7);
  EXPECT_EQ(TexImageCalls(), 7);
}

#else

// An inventory slot goes by its name alone: a first call with the slot's own initial name reads
// no file and only switches texturing on; the other slot's initial name is a new name to it.
TEST_F(TextureSlotTest, InitialNameOfEachSlotReadsNoFile) {
  const std::vector<uint8_t> grey(4 * 2 * 3, 0x80);
  glTexImage2D(GL_TEXTURE_2D, 0, 3, 4, 2, 0, GL_RGB, GL_UNSIGNED_BYTE, grey.data());
  rvx.UseTexture("Testinf Testing", true);
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
  rvx.UseTexture("", false);
  rvx.UseGeneratedTexture("Testing Testing", true);
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_GEN_S));
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_GEN_T));
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
  EXPECT_EQ(LoadBmpCalls(), 0);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(TextureImage(), grey) << "no picture is sent";
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

  rvx.UseTexture("Testing Testing", true);
  EXPECT_EQ(LoadBmpCalls(), 1);
  EXPECT_EQ(messages, std::vector<std::string>{"Neeee"});
}

// The T wrap mode of the slot's texture is never set by the slot: a mode put on it from outside
// survives loading another picture into it.
TEST_F(TextureSlotTest, GeneratedSlotTakesBothCoordinatesFromObjectXAndLeavesWrapT) {
  const std::string marble = Plain("wmarble.bmp", 0xC0C0C0);
  rvx.UseGeneratedTexture(Plain("first.bmp", 0x808080), true);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
  rvx.UseGeneratedTexture(marble, true);
  EXPECT_EQ(TextureImage(), Bytes(testing::PixelValues(8, 0xC0C0C0)));
  for (GLenum coordinate : {GL_S, GL_T}) {
    std::array<float, 4> plane{};
    glGetTexGenfv(coordinate, GL_OBJECT_PLANE, plane.data());
    EXPECT_EQ(plane, (std::array<float, 4>{1, 0, 0, 0}));
    GLint mode = 0;
    glGetTexGeniv(coordinate, GL_TEXTURE_GEN_MODE, &mode);
    EXPECT_EQ(mode, GL_OBJECT_LINEAR);
  }
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_GEN_S));
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_GEN_T));
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
  EXPECT_EQ(TexParameter(GL_TEXTURE_WRAP_S), GL_REPEAT);
  EXPECT_EQ(TexParameter(GL_TEXTURE_WRAP_T), GL_CLAMP);

  rvx.UseGeneratedTexture("", false);
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_GEN_S));
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_GEN_T));
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
  rvx.UseGeneratedTexture(marble, true);
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_GEN_S));
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_GEN_T));
  EXPECT_EQ(LoadBmpCalls(), 2);
  EXPECT_EQ(TexImageCalls(), 2);
}

#endif

// ---- Pictures show upright ----

// A 2 x 2 picture as a viewer sees it: red and white on top, blue and green below.
constexpr uint32_t kTopLeft = 0xFF0000, kTopRight = 0xFFFFFF, kBottomLeft = 0x0000FF, kBottomRight = 0x00FF00;

class UprightTest : public TextureSlotTest {
 protected:
  void SetUp() override {
    TextureSlotTest::SetUp();
    rvx.SetViewport(0, 0, 32, 32);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    rvx.ResetModelView();
    glDisable(GL_LIGHTING);
    glColor3f(1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    UsePlain(rvx, Picture("corners.bmp", 2, 2, {kBottomLeft, kBottomRight, kTopLeft, kTopRight}), true);
  }

  // Every pixel inside `inside` (x, y in [-1, 1]) away from texel edges shows the texel that
  // the models' coordinates s = (x + 1) / 2, t = (y - 1) / 2 (modulo 1) pick from an upright
  // picture: the left column at small s, the bottom row at small t.
  void ExpectUpright(const std::function<bool(double, double)>& inside) {
    const std::vector<uint8_t> top_first = surface.ReadPixelsRGB();
    int checked = 0;
    for (int py = 0; py < 32; ++py) {
      for (int px = 0; px < 32; ++px) {
        const double x = (px + 0.5) / 16 - 1, y = 1 - (py + 0.5) / 16;
        const double s = (x + 1) / 2, t = (y - 1) / 2;
        const double column = (s - std::floor(s)) * 2, row = (t - std::floor(t)) * 2;
        if (!inside(x, y) || std::abs(column - std::round(column)) < 0.1 || std::abs(row - std::round(row)) < 0.1) continue;
        const uint32_t expected = row < 1 ? (column < 1 ? kBottomLeft : kBottomRight) : (column < 1 ? kTopLeft : kTopRight);
        const uint8_t* p = &top_first[(static_cast<size_t>(py) * 32 + px) * 3];
        EXPECT_EQ(uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2], expected) << "pixel " << px << ", " << py;
        ++checked;
      }
    }
    EXPECT_GT(checked, 100);
  }
};

// A face of a .geo model, emitted as its loader does for a face turned towards the viewer:
// D top right (0, 0), C top left (-1, 0), B bottom left (-1, -1), A bottom right (0, -1).
TEST_F(UprightTest, PictureStandsUprightOnAModelQuad) {
  glBegin(GL_QUADS);
  glNormal3f(0, 0, 1);
  glTexCoord2f(0, 0);
  glVertex3f(1, 1, 0);
  glTexCoord2f(-1, 0);
  glVertex3f(-1, 1, 0);
  glTexCoord2f(-1, -1);
  glVertex3f(-1, -1, 0);
  glTexCoord2f(0, -1);
  glVertex3f(1, -1, 0);
  glEnd();
  ExpectUpright([](double, double) { return true; });
}

#if defined(RVX_BUILD_INVENTORY)
TEST_F(UprightTest, PictureStandsUprightOnTheSingleTriangle) {
  TTriangle triangle;
  triangle.Corners[0] = {0, 1, 0};
  triangle.Corners[1] = {-1, -1, 0};
  triangle.Corners[2] = {1, -1, 0};
  rvx.DrawTriangle(triangle);
  // Inside, with a margin: between the two slanted edges x = +-(1 - y) / 2.
  ExpectUpright([](double x, double y) { return std::abs(x) < (1 - y) / 2 - 0.1 && y > -0.9; });
}
#endif

}  // namespace
}  // namespace vivovoz
