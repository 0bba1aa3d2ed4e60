#pragma once
// The walk-through's main window in the browser build: the same handlers as the desktop window
// (walk_main_form.h), run by the shared CourtyardWalk, on a page whose canvas "#view" is the 3D
// view (its outer size is the window's stored 497 x 427), an HTML menu bar with the Detail menu
// and the Test command, and the test dialog as an HTML dialog ("#Form2").

#include "platform/web/page.h"
#include "platform/web/webgl_surface.h"
#include "walkthrough/courtyard_walk.h"

namespace walkthrough::web {

class TForm1 : private WalkWindow {
 public:
  /// Creates the component on the canvas and binds the page's menu items, keys and timer.
  TForm1();

  // Handlers, bound to the page's events.
  void FormShow();
  void Timer1Timer();
  void FormKeyDown(int virtual_key);
  /// The canvas changed size in device pixels: the viewport and camera again.
  void FormResize();
  /// The title bar's close box or Escape in the view: the close report, then the window closes.
  void FormClose();
  void Highest1Click();
  void Medium1Click();
  void Low1Click();
  void Lowest1Click();
  void UltraLow1Click();
  void Test1Click();

  static constexpr int kOuterWidth = 497, kOuterHeight = 427;

  platform::WebGlSurface Surface{"#view", kOuterWidth};
  // The component, the walk, the test values, the detail level and the frame-rate counters.
  CourtyardWalk Courtyard{Surface, *this};
  platform::web::Timer Timer1;

 private:
  /// Makes `level` the walk's detail level and ticks its menu item alone.
  void CheckOnly(DetailLevel level);
  void ShowCaption(const std::string& caption) override;  // WalkWindow
};

/// The test dialog: Edit1..Edit16 and UpDown1 as HTML controls.
class TForm2 {
 public:
  explicit TForm2(TForm1& form1);
  void Edit2Exit();
  void UpDown1Click(bool up);
  void FormKeyDown(int virtual_key);

 private:
  void ShowIndex();
  void ShowPoints();
  TForm1& form1_;
};

}  // namespace walkthrough::web
