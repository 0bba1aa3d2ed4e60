// The courtyard drawn on headless Mesa from the generated content: the state showing the main
// window leaves, and what the detail levels and the gate keys do to the picture.

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>

#include "platform/egl_surface.h"
#include "platform/message_box.h"
#include "platform/virtual_keys.h"
#include "walkthrough/courtyard_frame.h"
#include "walkthrough/courtyard_view.h"

namespace walkthrough {
namespace {

constexpr int kWidth = 248, kHeight = 214;

// One frame from the start view after `keys`, at `level`.
std::vector<uint8_t> Render(DetailLevel level, const std::vector<int>& keys = {}) {
  platform::EglSurface surface(kWidth, kHeight);
  vivovoz::RAVAZazidez rvx(surface);
  rvx.SetBack_Blue(0.1f);
  WalkState state = StartWalkState();
  ShowCourtyard(rvx, state, kWidth, kHeight);
  for (int key : keys) {
    ApplyWalkKey(state, key);
    rvx.SetCamera(state.CameraPosition, state.CameraRotation);
  }
  DrawCourtyardFrame(rvx, ConditionsFor(level), state.GateAngle);
  return surface.ReadPixelsRGB();
}

// Pixels that differ between two pictures inside the rectangle [x0, x1) x [y0, y1).
int DifferingPixels(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int x0 = 0, int y0 = 0,
                    int x1 = kWidth, int y1 = kHeight) {
  int count = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const size_t i = (static_cast<size_t>(y) * kWidth + x) * 3;
      count += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2];
    }
  return count;
}

class CourtyardRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // libRUVODadi reads pictures through the drive too; it sees the environment, not test hooks.
    ::setenv("VIVOVOZ_DRIVE_C", VIVOVOZ_DRIVE_C_CONTENT, 1);
    platform::SetMessageBoxHandler([this](const std::string& text) { messages.push_back(text); });
  }
  void TearDown() override {
    platform::SetMessageBoxHandler({});
    ::unsetenv("VIVOVOZ_DRIVE_C");
  }
  std::vector<std::string> messages;
};

// What showing the main window leaves in OpenGL, read back: the viewport of the stored outer
// size, flat shading, light 0 on at its scene position in the default colours, the camera in the
// projection matrix, an identity model-view matrix, and every model in its list.
TEST_F(CourtyardRenderTest, ShowingTheWindowLeavesItsStateInOpenGL) {
  platform::EglSurface surface(497, 427);
  vivovoz::RAVAZazidez rvx(surface);
  ShowCourtyard(rvx, StartWalkState(), 497, 427);

  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ((std::array<GLint, 4>{viewport[0], viewport[1], viewport[2], viewport[3]}),
            (std::array<GLint, 4>{0, 0, 497, 427}));
  GLint shade_model = 0;
  glGetIntegerv(GL_SHADE_MODEL, &shade_model);
  EXPECT_EQ(shade_model, GL_FLAT);

  EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
  EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
  const auto light = [](GLenum which) {
    std::array<float, 4> v{};
    glGetLightfv(GL_LIGHT0, which, v.data());
    return v;
  };
  EXPECT_EQ(light(GL_POSITION), (std::array<float, 4>{-730, 730, 650, 1}));
  EXPECT_EQ(light(GL_AMBIENT), (std::array<float, 4>{0.8f, 0.8f, 0.8f, 1}));
  EXPECT_EQ(light(GL_DIFFUSE), (std::array<float, 4>{0.8f, 0.8f, 0.8f, 1}));
  EXPECT_EQ(light(GL_SPECULAR), (std::array<float, 4>{1, 1, 1, 1}));

  // gluPerspective(65, 497 / 427 as a float, 1, 500) times a translation by (19.25, -12, -106).
  const double sx = 1.348603051652319, sy = 1.5696855771174902;  // cot(32.5 deg) / aspect, cot(32.5 deg)
  const double sz = -501.0 / 499.0, tz = -1000.0 / 499.0;
  const double expected[16] = {sx, 0, 0, 0, 0, sy, 0, 0, 0, 0, sz, -1, sx * 19.25, sy * -12, sz * -106 + tz, 106};
  std::array<float, 16> projection{}, model_view{};
  glGetFloatv(GL_PROJECTION_MATRIX, projection.data());
  for (int i = 0; i < 16; ++i)
    EXPECT_NEAR(projection[i], expected[i], 1e-5 * (1 + std::abs(expected[i]))) << "element " << i;
  glGetFloatv(GL_MODELVIEW_MATRIX, model_view.data());
  EXPECT_EQ(model_view, (std::array<float, 16>{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}));

  for (int list : {1, 2, 3, 4, 9, 12, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 40, 41, 42, 43, 44, 80, 131})
    EXPECT_TRUE(glIsList(static_cast<GLuint>(list))) << list;
  EXPECT_TRUE(messages.empty());
}

TEST_F(CourtyardRenderTest, FiveDetailLevelsGiveFiveDifferentPictures) {
  const DetailLevel levels[] = {DetailLevel::Highest, DetailLevel::Medium, DetailLevel::Low, DetailLevel::Lowest,
                                DetailLevel::UltraLow};
  // From above the start, where the spikes along the wall tops and the trees are in view.
  const std::vector<int> keys(8, platform::VK_F3);
  std::vector<std::vector<uint8_t>> pictures;
  for (DetailLevel level : levels) pictures.push_back(Render(level, keys));
  for (size_t i = 0; i < pictures.size(); ++i)
    for (size_t j = i + 1; j < pictures.size(); ++j)
      EXPECT_GT(DifferingPixels(pictures[i], pictures[j]), 50) << "levels " << i << " and " << j;
  EXPECT_TRUE(messages.empty()) << "a picture did not load: " << messages.front();
}

TEST_F(CourtyardRenderTest, OpeningTheGateChangesThePictureWhereItStands) {
  const auto closed = Render(DetailLevel::Low);
  const auto open = Render(DetailLevel::Low, std::vector<int>(90, platform::VK_F1));
  // The gate fills the middle of the start view; the sky above the wall does not change.
  EXPECT_GT(DifferingPixels(closed, open, kWidth / 3, kHeight / 4, 2 * kWidth / 3, 3 * kHeight / 4), 500);
  EXPECT_EQ(DifferingPixels(closed, open, 0, 0, kWidth / 8, kHeight / 10), 0);
}

}  // namespace
}  // namespace walkthrough
