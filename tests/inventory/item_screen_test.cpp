// The inventory window's handlers as the desktop window and the browser page both run them,
// through a window that records what it is asked: paging across the ends of the integer range
// and the frame-rate caption, on headless Mesa.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "inventory/item_screen.h"
#include "platform/egl_surface.h"

namespace inventory {
namespace {

class RecordingWindow : public ItemWindow {
 public:
  void ShowDescription(const char* file_name) override { asked.push_back(std::string("describe ") + file_name); }
  void StartFrameTimer() override { asked.push_back("start timer"); }
  void ShowCaption(const std::string& caption) override { asked.push_back(caption); }
  std::vector<std::string> asked;
};

class ItemScreenTest : public ::testing::Test {
 protected:
  platform::EglSurface surface{611, 429};
  RecordingWindow window;
  ItemScreen screen{surface, window};
};

TEST_F(ItemScreenTest, PagingWrapsPastTheEndsOfTheIntegerRangeAndDescribesOnlyItemsZeroToTwo) {
  struct Case {
    int32_t from;
    bool next;
    int32_t to;
    std::vector<std::string> asked;
  };
  const Case cases[] = {{INT32_MAX, true, INT32_MIN, {}},
                        {INT32_MIN, false, INT32_MAX, {}},
                        {-1, true, 0, {"describe Ball&Chain.rtf"}},
                        {3, false, 2, {"describe Default.rtf"}}};
  for (const Case& c : cases) {
    window.asked.clear();
    screen.Item.ItemIndex = c.from;
    if (c.next)
      screen.NextItem();
    else
      screen.PreviousItem();
    EXPECT_EQ(screen.Item.ItemIndex, c.to) << c.from;
    EXPECT_EQ(window.asked, c.asked) << c.from;
  }
}

TEST_F(ItemScreenTest, EveryTenthFrameReportsTheFrameRateInTheCaption) {
  screen.FrameRate.Start(0);
  for (int frame = 1; frame <= 20; ++frame) {
    screen.DrawFrame();
    EXPECT_EQ(window.asked.size(), static_cast<size_t>(frame / 10)) << frame;
  }
  for (const std::string& caption : window.asked) EXPECT_EQ(caption.rfind("Frame Rate : ", 0), 0u) << caption;
}

}  // namespace
}  // namespace inventory
