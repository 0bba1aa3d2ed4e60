// The walk-through window's frame timer as the desktop window and the browser page both run it,
// through a window that records its captions, on headless Mesa with the generated content.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/egl_surface.h"
#include "walkthrough/courtyard_walk.h"

namespace walkthrough {
namespace {

class RecordingWindow : public WalkWindow {
 public:
  void ShowCaption(const std::string& caption) override { captions.push_back(caption); }
  std::vector<std::string> captions;
};

TEST(CourtyardWalk, EveryFifthFrameReportsTheFrameRateInTheCaption) {
  ::setenv("VIVOVOZ_DRIVE_C", VIVOVOZ_DRIVE_C_CONTENT, 1);
  platform::EglSurface surface(248, 214);
  RecordingWindow window;
  CourtyardWalk walk(surface, window);
  walk.Show(248, 214);
  for (int frame = 1; frame <= 10; ++frame) {
    walk.DrawFrame();
    EXPECT_EQ(window.captions.size(), static_cast<size_t>(frame / 5)) << frame;
  }
  for (const std::string& caption : window.captions) EXPECT_EQ(caption.rfind("Frame Rate : ", 0), 0u) << caption;
  ::unsetenv("VIVOVOZ_DRIVE_C");
}

}  // namespace
}  // namespace walkthrough
