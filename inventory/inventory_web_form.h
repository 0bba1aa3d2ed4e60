#pragma once
// The inventory's main window in the browser build: the same handlers as the desktop window
// (inventory_main_form.h) on a page whose canvas "#view" spans the window's stored 611 x 429,
// with the description box ("#REditInventory") on the left panel and the button bar along the
// bottom as HTML elements at their stored places.

#include <memory>

#include "component/RVX_Vivovoz.h"
#include "inventory/item_view.h"
#include "platform/frame_rate.h"
#include "platform/web/page.h"
#include "platform/web/webgl_surface.h"

namespace inventory::web {

class TForm1 {
 public:
  /// Creates the component with the background (0.55, 0.7, 0.8) on the canvas and binds the
  /// buttons, the double-click and the timer (off until FormShow).
  TForm1();

  // Handlers, bound to the page's events.
  void FormShow();
  void Timer1Timer();
  void BButNextClick();
  void BButPrevClick();
  void FormDblClick();
  void BitBtn4Click();
  /// One item frame: DrawItem of the shown item, advancing its spin.
  void DrawItem();

  static constexpr int kOuterWidth = 611, kOuterHeight = 429;
  static constexpr int kDescriptionPanelWidth = 233, kButtonBarHeight = 47;

  platform::WebGlSurface Surface{"#view"};
  std::unique_ptr<vivovoz::RAVAZazidez> RVX3DA;
  platform::web::Timer Timer1;
  ShownItem Item;
  platform::FrameRateReport FrameRate{10};
  bool SmoothShading = true;

 private:
  void ShowDescription(const char* file_name);
};

}  // namespace inventory::web
