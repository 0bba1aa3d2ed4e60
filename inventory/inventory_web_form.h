#pragma once
// The inventory's main window in the browser build: the same handlers as the desktop window
// (inventory_main_form.h), run by the shared ItemScreen, on a page whose canvas "#view" spans
// the window's stored 611 x 429, with the description box ("#REditInventory") on the left
// panel and the button bar along the bottom as HTML elements at their stored places.

#include "inventory/item_screen.h"
#include "platform/web/page.h"
#include "platform/web/webgl_surface.h"

namespace inventory::web {

class TForm1 : private ItemWindow {
 public:
  /// Creates the component on the canvas and binds the buttons, the double-click and the timer
  /// (off until FormShow).
  TForm1();

  // Handlers, bound to the page's events.
  void FormShow();
  void Timer1Timer();
  void BButNextClick();
  void BButPrevClick();
  void FormDblClick();
  /// The window closes (also its title bar's close box): the page stops drawing and shows that
  /// the program has ended.
  void BitBtn4Click();
  /// The canvas changed size in device pixels: the same viewport and camera in the new pixels.
  void ViewResized();

  static constexpr int kOuterWidth = 611, kOuterHeight = 429;
  static constexpr int kDescriptionPanelWidth = 233, kButtonBarHeight = 47;

  platform::WebGlSurface Surface{"#view", kOuterWidth};
  ItemScreen Screen{Surface, *this};
  platform::web::Timer Timer1;

 private:
  // ItemWindow: the description box, the timer and the caption of the page.
  void ShowDescription(const char* file_name) override;
  void StartFrameTimer() override;
  void ShowCaption(const std::string& caption) override;
};

}  // namespace inventory::web
