#pragma once
// The walk-through's main window: the 3D view of the courtyard, the Detail and Test menus, the
// 50 ms frame timer with the frame-rate caption, walking keys, and the view-point report when
// it closes. Scene, start-up and key rules live in Qt-free files; this class binds them to the
// window's events.

#include <QAction>
#include <QMenu>
#include <memory>

#include "component/RVX_Vivovoz.h"
#include "platform/frame_rate.h"
#include "platform/qt/form.h"
#include "platform/qt/gl_view.h"
#include "platform/qt/timer.h"
#include "walkthrough/courtyard_frame.h"
#include "walkthrough/test_values.h"
#include "walkthrough/walk_controls.h"

namespace walkthrough {

class TForm2;

class TForm1 : public platform::Form, public TestValues {
  Q_OBJECT
 public:
  /// Creates the window from its stored settings: 497x427 at 131,63, caption "Form1", the
  /// Detail menu with Medium checked, the Test command, the component and the running timer.
  TForm1();
  ~TForm1() override;

  /// The test dialog the Test command opens (not owned; may be null).
  void SetTestDialog(TForm2* dialog) { test_dialog_ = dialog; }

  // Handlers, bound to the window's events.
  void FormShow();
  void Timer1Timer();
  void FormResize();
  void FormKeyDown(int virtual_key);
  void FormClose();
  void Highest1Click();
  void Medium1Click();
  void Low1Click();
  void Lowest1Click();
  void UltraLow1Click();
  void Test1Click();

  /// The frame's detail conditions from the Detail menu's checked item.
  DetailConditions Detail() const;

  // Controls.
  platform::GlView* View = nullptr;
  std::unique_ptr<platform::GlViewSurface> Surface;
  std::unique_ptr<vivovoz::RAVAZazidez> RVX;
  platform::Timer* Timer1 = nullptr;
  QMenu* Detail1 = nullptr;
  QAction *Highest1 = nullptr, *Medium1 = nullptr, *Low1 = nullptr, *Lowest1 = nullptr, *UltraLow1 = nullptr;
  QAction* Test1 = nullptr;

  // State, given its start values by FormShow.
  WalkState Walk;
  vivovoz::TVector4 LightPosition;
  bool Closing = false;  // the test values (TestIndex, TestPoint1..3) come from TestValues
  platform::FrameRateReport FrameRate{5};

 private:
  void CheckOnly(QAction* item);
  TForm2* test_dialog_ = nullptr;
};

}  // namespace walkthrough
