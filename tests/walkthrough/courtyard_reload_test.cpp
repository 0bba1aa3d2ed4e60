// Loading courtyard files again while the walk-through runs: a changed model replaces its list,
// a model that fails leaves the list drawing what it drew, each error is handed out once, and a
// changed picture is read again and shown by its slot. On headless Mesa, with a drive of the
// test's own.

#include <GL/gl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>

#include "platform/egl_surface.h"
#include "ruvodadi/RUVODadi.h"
#include "tests/support/bmp_writer.h"
#include "tests/support/temp_dir.h"
#include "walkthrough/courtyard_reload.h"

namespace walkthrough {
namespace {

using vivovoz::testing::TempDir;

constexpr int kSize = 32;
constexpr const char* kGate = "c:\\objects\\models\\gatemain.geo";  // list 9
constexpr const char* kGrass = "c:\\objects\\textures\\grass.bmp";

// A square in the plane z = 0 from (x0, y0) to (x0 + side, y0 + side).
std::string Square(float x0, float y0, float side) {
  auto p = [](float x, float y) { return std::to_string(x) + " " + std::to_string(y) + " 0\r\n"; };
  return "square\r\n4\r\n" + p(x0, y0) + p(x0 + side, y0) + p(x0 + side, y0 + side) + p(x0, y0 + side) + "4 0 1 2 3 \r\n";
}

class CourtyardReloadTest : public ::testing::Test {
 protected:
  CourtyardReloadTest() : surface_(kSize, kSize), rvx_(surface_) {
    mkdir((drive_ / "objects").c_str(), 0700);
    mkdir((drive_ / "objects/models").c_str(), 0700);
    mkdir((drive_ / "objects/textures").c_str(), 0700);
    // The bitmap library maps names with its own copy of the drive mapping: use the variable.
    setenv("VIVOVOZ_DRIVE_C", drive_.Path().c_str(), 1);
    rvx_.SetStart3D(true);
    rvx_.SetViewport(0, 0, kSize, kSize);
    rvx_.SetCamera({0, 0, -5}, {0, 0, 0});
    rvx_.SetLight(true, {{0, 0, 10, 1}}, rvx_.DefaultAmbient, rvx_.DefaultDiffuse, rvx_.DefaultSpecular);
  }
  ~CourtyardReloadTest() override { unsetenv("VIVOVOZ_DRIVE_C"); }

  void WriteGate(const std::string& text) { drive_.Write("objects/models/gatemain.geo", text); }

  // True when list 9 covers the centre of the picture.
  bool GateAtCentre() {
    rvx_.ClearScene();
    rvx_.ResetModelView();
    rvx_.SetMaterial("Silver");
    rvx_.DrawList(9);
    rvx_.SwapBuffer();
    const std::vector<uint8_t> rgb = surface_.ReadPixelsRGB();
    const size_t centre = (size_t(kSize / 2) * kSize + kSize / 2) * 3;
    return rgb[centre] + rgb[centre + 1] + rgb[centre + 2] > 100;
  }

  TempDir drive_;
  platform::EglSurface surface_;
  vivovoz::RAVAZazidez rvx_;
  CourtyardReload reload_{rvx_};
};

TEST_F(CourtyardReloadTest, AChangedModelReplacesItsListAndAFailedOneLeavesItDrawing) {
  WriteGate(Square(-2, -2, 4));
  ASSERT_FALSE(reload_.Reload(kGate));
  ASSERT_TRUE(GateAtCentre());

  const std::string broken = "square\r\n2\r\n0 0 0\r\n1 0 0\r\n3 0 1 7 \r\n";
  WriteGate(broken);
  const auto error = reload_.Reload(kGate);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->Message(), "Vertex index 7 is out of range (2 vertices)");
  EXPECT_EQ(error->File(), kGate);
  EXPECT_EQ(error->Line(), 5);
  EXPECT_TRUE(GateAtCentre()) << "the failed load changed the list";

  EXPECT_FALSE(reload_.Reload(kGate)) << "the same error was handed out twice";
  WriteGate("square\r\nfour\r\n");
  const auto other = reload_.Reload(kGate);
  ASSERT_TRUE(other) << "a new error was not handed out";
  EXPECT_EQ(other->Message(), "Invalid numeric input");

  WriteGate(Square(5, 5, 1));  // off to the corner, away from the centre
  EXPECT_FALSE(reload_.Reload(kGate));
  EXPECT_FALSE(GateAtCentre());
  WriteGate(broken);
  EXPECT_TRUE(reload_.Reload(kGate)) << "an error after a good load was not handed out";
}

// The texel the grass slot's texture holds after the slot was enabled.
std::vector<uint8_t> GrassSlotTexel(vivovoz::RAVAZazidez& rvx) {
  rvx.UseTexture1(kGrass, true);
  std::vector<uint8_t> texel(3);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, texel.data());
  rvx.UseTexture1(kGrass, false);
  return texel;
}

TEST_F(CourtyardReloadTest, AChangedPictureIsReadAgainIntoItsRecordAndShownByItsSlot) {
  using vivovoz::testing::WriteRgbBmp;
  using vivovoz::testing::WriteFile;
  WriteFile(drive_ / "objects/textures/grass.bmp", WriteRgbBmp(1, 1, {0x112233}));
  const TLoadedBMP* record = LoadBMP(kGrass);
  ASSERT_NE(record->Pixels, nullptr);
  EXPECT_EQ(GrassSlotTexel(rvx_), (std::vector<uint8_t>{0x11, 0x22, 0x33}));

  WriteFile(drive_ / "objects/textures/grass.bmp", WriteRgbBmp(1, 1, {0x445566}));
  EXPECT_FALSE(reload_.Reload(kGrass));
  EXPECT_EQ(std::vector<uint8_t>(record->Pixels, record->Pixels + 3), (std::vector<uint8_t>{0x44, 0x55, 0x66}));
  EXPECT_EQ(GrassSlotTexel(rvx_), (std::vector<uint8_t>{0x44, 0x55, 0x66}));

  WriteFile(drive_ / "objects/textures/grass.bmp", {'B', 'M'});
  const auto error = reload_.Reload(kGrass);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->File(), kGrass);
  EXPECT_FALSE(error->Message().empty());
  EXPECT_EQ(std::vector<uint8_t>(record->Pixels, record->Pixels + 3), (std::vector<uint8_t>{0x44, 0x55, 0x66}));
}

TEST_F(CourtyardReloadTest, AFileTheCourtyardDoesNotReadIsLeftAlone) {
  EXPECT_FALSE(reload_.Reload("c:\\objects\\models\\other.geo"));
  EXPECT_EQ(CourtyardReload::Files().size(), 23u + 7u);
}

}  // namespace
}  // namespace walkthrough
