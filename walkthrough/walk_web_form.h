#pragma once
// The walk-through's main window in the browser build: the same handlers as the desktop window
// (walk_main_form.h) on a page whose canvas "#view" is the 3D view (its outer size is the
// window's stored 497 x 427), an HTML menu bar with the Detail menu and the Test command, and
// the test dialog as an HTML dialog ("#Form2").

#include <memory>

#include "component/RVX_Vivovoz.h"
#include "platform/frame_rate.h"
#include "platform/web/page.h"
#include "platform/web/webgl_surface.h"
#include "walkthrough/courtyard_frame.h"
#include "walkthrough/test_values.h"
#include "walkthrough/walk_controls.h"

namespace walkthrough::web {

class TForm1 {
 public:
  /// Creates the component on the canvas and binds the page's menu items, keys and timer.
  TForm1();

  // Handlers, bound to the page's events.
  void FormShow();
  void Timer1Timer();
  void FormKeyDown(int virtual_key);
  void Highest1Click();
  void Medium1Click();
  void Low1Click();
  void Lowest1Click();
  void UltraLow1Click();
  void Test1Click();

  /// The frame's detail conditions from the Detail menu's checked item.
  DetailConditions Detail() const;

  static constexpr int kOuterWidth = 497, kOuterHeight = 427;

  platform::WebGlSurface Surface{"#view"};
  std::unique_ptr<vivovoz::RAVAZazidez> RVX;
  platform::web::Timer Timer1;
  WalkState Walk;
  vivovoz::TVector4 LightPosition;
  TestValues Test;
  platform::FrameRateReport FrameRate{5};

 private:
  void CheckOnly(DetailLevel level);
  DetailLevel checked_ = DetailLevel::Medium;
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
