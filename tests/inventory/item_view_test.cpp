// The view's start-up as the main window and the renderer run it, the viewport rule and the
// item table.

#include <gtest/gtest.h>

#include "inventory/item_view.h"
#include "tests/inventory/recording_item_view.h"

namespace inventory {
namespace {

using testing::RecordingItemView;

TEST(ItemView, StartSetsTheViewValuesAndHandsThemToTheComponentInOrder) {
  RecordingItemView rvx;
  ShownItem shown;
  shown.ItemIndex = 4;
  shown.SpinAngle = 77;
  StartItemView(rvx, shown, InventoryViewport(611, 429, 233, 47));
  const std::vector<std::string> expected = {
      "SetStart3D 1",
      "SetViewport 233 47 378 382",
      "SetCamera 0 0 -5 0 0 0",
      "SetLight 1 1 10 10 1 0.5 0.8 1",
  };
  EXPECT_EQ(rvx.calls, expected);
  EXPECT_EQ(shown.ItemIndex, 0);
  EXPECT_EQ(shown.SpinAngle, 0.0f);
}

TEST(ItemView, ModelsLoadIntoListsOneToThreeInOrder) {
  RecordingItemView rvx;
  LoadItemModels(rvx);
  EXPECT_EQ(rvx.calls, (std::vector<std::string>{"LoadRaw candle.raw 1", "LoadRaw sticks.raw 2", "LoadRaw nerferty.raw 3"}));
}

TEST(ItemView, ViewportTakesTheOuterSizeAndTheConstantBarHeight) {
  struct Case {
    int outer_w, outer_h, panel_w, bar_h;
    int x, y, w, h;
  };
  const Case cases[] = {
      {611, 429, 233, 47, 233, 47, 378, 382},
      // A framed window: the outer size counts, the client area does not.
      {619, 455, 233, 47, 233, 47, 386, 408},
      // A bar of another height changes the height but never Y.
      {611, 429, 233, 60, 233, 47, 378, 369},
  };
  for (const Case& c : cases) {
    const ViewportRect v = InventoryViewport(c.outer_w, c.outer_h, c.panel_w, c.bar_h);
    EXPECT_EQ(v.X, c.x);
    EXPECT_EQ(v.Y, c.y);
    EXPECT_EQ(v.Width, c.w);
    EXPECT_EQ(v.Height, c.h);
  }
}

TEST(ItemView, OnlyItemsZeroToTwoHaveDescriptions) {
  EXPECT_STREQ(DescriptionFileFor(0), "Ball&Chain.rtf");
  EXPECT_STREQ(DescriptionFileFor(1), "Shield.rtf");
  EXPECT_STREQ(DescriptionFileFor(2), "Default.rtf");
  for (int index : {-1, 3, 4, 5, 6, INT32_MIN, INT32_MAX}) EXPECT_EQ(DescriptionFileFor(index), nullptr) << index;
}

}  // namespace
}  // namespace inventory
