#include "bench/frames/inventory_frames.h"

#include <unistd.h>

#include "bench/frames/frame_over_bare.h"
#include "component/RVX_Vivovoz.h"
#include "inventory/item_scene.h"
#include "inventory/item_view.h"
#include "platform/egl_surface.h"

namespace vivovoz::bench {

namespace {

constexpr int kWidth = 378, kHeight = 382;  // the main window's view

// The inventory's component, started as its main window starts it; the item files are read by
// bare name from the generated inventory content, the working directory from here on.
struct Inventory {
  platform::EglSurface surface{kWidth, kHeight};
  RAVAZazidez rvx{surface};
  inventory::ShownItem shown;

  Inventory() {
    if (::chdir(VIVOVOZ_INVENTORY_CONTENT) != 0) Fail("cannot enter the inventory content folder");
    RefuseMessages();
    rvx.SetBack_Red(0.55f);
    rvx.SetBack_Green(0.7f);
    rvx.SetBack_Blue(0.8f);
    inventory::StartItemView(rvx, shown, {0, 0, kWidth, kHeight});
    if (!surface.HasContext()) Fail("no EGL context");
    inventory::LoadItemModels(rvx);
  }
};

Inventory& TheInventory() {
  static Inventory* inventory = new Inventory;
  return *inventory;
}

// The item turns from frame to frame as in the program.
void InventoryItem(benchmark::State& state) {
  Inventory& inventory = TheInventory();
  const auto item = static_cast<int32_t>(state.range(0));
  FrameOverBare(
      state,
      [&] {
        inventory.rvx.ClearScene();
        inventory::DrawItem(inventory.rvx, item, inventory.shown.SpinAngle);
        inventory.rvx.SwapBuffer();
      },
      [&] {
        inventory.rvx.ClearScene();
        inventory.rvx.SwapBuffer();
      });
}

}  // namespace

void RegisterInventoryFrames() {
  benchmark::RegisterBenchmark("InventoryItem", InventoryItem)
      ->DenseRange(0, 5)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond)
      ->MinTime(1.0);
}

}  // namespace vivovoz::bench
