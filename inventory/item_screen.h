#pragma once
// What the inventory's main window does with the component and the shown item, free of widgets
// and of the browser, so the desktop window and the browser page run the same handlers: showing
// the window, the frame timer with its frame-rate caption, paging through the items and the
// double-click's shading toggle. The window supplies the few things that are its own.

#include <cstdint>
#include <memory>
#include <string>

#include "component/RVX_Vivovoz.h"
#include "inventory/item_view.h"
#include "platform/frame_rate.h"
#include "platform/render_surface.h"

namespace inventory {

/// What the item screen asks of the window it runs in.
class ItemWindow {
 public:
  /// Shows description file `file_name` in the window's description box. Raises
  /// platform::Exception when the file cannot be read; the box then keeps what it showed.
  virtual void ShowDescription(const char* file_name) = 0;
  /// Starts the window's 50 ms frame timer, whose ticks call ItemScreen::DrawFrame.
  virtual void StartFrameTimer() = 0;
  /// Puts `caption` in the window's caption.
  virtual void ShowCaption(const std::string& caption) = 0;

 protected:
  ~ItemWindow() = default;
};

class ItemScreen {
 public:
  /// Creates the component on `surface` with the background (0.55, 0.7, 0.8), no buffer swap
  /// of its own and 3D off until Show. `window` must outlive the screen; nothing is asked of
  /// it here, so a window may hand itself over while it is being built.
  ItemScreen(platform::RenderSurface& surface, ItemWindow& window);

  /// Showing the window: the view's start-up in `viewport`, item 0's description, the item
  /// models, the frame timer and the first frame-rate interval, in that order. A description
  /// that cannot be read raises its error and leaves the models unloaded and the timer off.
  void Show(const ViewportRect& viewport);

  /// One timer tick: clears the scene, draws the shown item (advancing its spin), swaps the
  /// buffers, and every tenth frame puts the frame rate in the window's caption.
  void DrawFrame();

  /// Pages one item on or back. The index has no bounds (past the integer range it wraps);
  /// items 0 to 2 show their description, every other index keeps the one shown.
  void NextItem();
  void PreviousItem();

  /// Switches between smooth and flat shading, starting from smooth.
  void ToggleShading();

  std::unique_ptr<vivovoz::RAVAZazidez> RVX3DA;
  // The view values Show sets: camera, light, item index, spin angle.
  ShownItem Item;
  // The frame-rate counters and the shading the toggle believes in force.
  platform::FrameRateReport FrameRate{10};
  bool SmoothShading = true;

 private:
  void PageBy(int32_t step);
  ItemWindow& window_;
};

}  // namespace inventory
