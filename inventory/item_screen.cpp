/*
 * Runs the 3D component on behalf of a window. Show prepares the view and starts the timer, whose
 * ticks draw whatever item the index then names; paging changes that index between ticks. Show has
 * to come before DrawFrame, because the constructor leaves 3D off.
 */
#include "inventory/item_screen.h"

#include "platform/tick_count.h"

namespace inventory {

ItemScreen::ItemScreen(platform::RenderSurface& surface, ItemWindow& window)
    : RVX3DA(std::make_unique<vivovoz::RAVAZazidez>(surface)), window_(window) {
  RVX3DA->SetBack_Red(0.55f);
  RVX3DA->SetBack_Green(0.7f);
  RVX3DA->SetBack_Blue(0.8f);
  // DrawFrame calls SwapBuffer itself once the item is drawn.
  RVX3DA->SetSwapTheBuffer(false);
  RVX3DA->SetStart3D(false);
}

void ItemScreen::Show(const ViewportRect& viewport) {
  StartItemView(*RVX3DA, Item, viewport);
  window_.ShowDescription(DescriptionFileFor(0));
  LoadItemModels(*RVX3DA);
  window_.StartFrameTimer();
  FrameRate.Start(platform::GetTickCount());
}

void ItemScreen::DrawFrame() {
  RVX3DA->ClearScene();
  DrawItem(*RVX3DA, Item.ItemIndex, Item.SpinAngle);
  RVX3DA->SwapBuffer();
  if (auto caption = FrameRate.CountFrame(platform::GetTickCount())) {
    window_.ShowCaption(*caption);
    // The clock is read again, so time spent setting the caption stays out of the next interval.
    FrameRate.Start(platform::GetTickCount());
  }
}

void ItemScreen::NextItem() { PageBy(1); }
void ItemScreen::PreviousItem() { PageBy(-1); }

// Stepping back from item 0 gives -1, for which DrawItem draws nothing.
void ItemScreen::PageBy(int32_t step) {
  // Unsigned arithmetic: the index wraps past the integer range instead of overflowing.
  Item.ItemIndex = static_cast<int32_t>(static_cast<uint32_t>(Item.ItemIndex) + static_cast<uint32_t>(step));
  if (const char* file = DescriptionFileFor(Item.ItemIndex)) window_.ShowDescription(file);
}

void ItemScreen::ToggleShading() {
  RVX3DA->SetShading(!SmoothShading);
  SmoothShading = !SmoothShading;
}

}  // namespace inventory
