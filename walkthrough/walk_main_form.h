#pragma once
// The walk-through's main window: the 3D view of the courtyard, the Detail and Test menus, the
// 50 ms frame timer with the frame-rate caption, walking keys, and the view-point report when
// it closes. What the handlers do with the component and the walk lives in the Qt-free
// CourtyardWalk (shared with the browser page); this class builds the menus and binds the walk
// to the window's events.

#include <QAction>
#include <QMenu>
#include <memory>

#include "platform/qt/form.h"
#include "platform/qt/gl_view.h"
#include "platform/qt/timer.h"
#include "walkthrough/courtyard_walk.h"

namespace walkthrough {

class TForm2;

class TForm1 : public platform::Form, private WalkWindow {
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

  // Controls.
  platform::GlView* View = nullptr;
  std::unique_ptr<platform::GlViewSurface> Surface;
  platform::Timer* Timer1 = nullptr;
  QMenu* Detail1 = nullptr;
  QAction *Highest1 = nullptr, *Medium1 = nullptr, *Low1 = nullptr, *Lowest1 = nullptr, *UltraLow1 = nullptr;
  QAction* Test1 = nullptr;

  // The component, the walk, the test values, the detail level and the frame-rate counters.
  std::unique_ptr<CourtyardWalk> Courtyard;

 private:
  /// Checks `item` alone and makes its level the walk's detail level.
  void CheckOnly(QAction* item);
  void ShowCaption(const std::string& caption) override;  // WalkWindow
  TForm2* test_dialog_ = nullptr;
};

}  // namespace walkthrough
