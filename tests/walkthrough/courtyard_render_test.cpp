// The courtyard drawn on headless Mesa from the generated content: what the detail levels and
// the gate keys do to the picture.

#include <gtest/gtest.h>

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
