#pragma once
// The test dialog: shows and edits the main window's test values (three points' X and Y, and
// one integer), steps the integer with the arrow keys or the up-down, and fills the points with
// random values on F12. Created hidden; the main window's Test command shows it. A modeless
// window of its own that belongs to the main window: the window manager keeps it with its owner
// (transient for it, no taskbar entry of its own).

#include <QLineEdit>
#include <array>

#include "platform/qt/form.h"
#include "platform/qt/up_down.h"

namespace walkthrough {

class TForm1;

class TForm2 : public platform::Form {
  Q_OBJECT
 public:
  /// form1: the main window whose test values the dialog edits and that owns the dialog's window
  /// (not owned; must outlive the dialog).
  explicit TForm2(TForm1& form1);
  ~TForm2() override;

  // Handlers.
  /// Focus left one of Edit1..Edit7 for another control of this dialog: convert the seven
  /// texts back into the values, in order, stopping at the first that is not a number or (for
  /// the six point values) lies beyond the Single range ("Floating point overflow").
  void Edit2Exit();
  void UpDown1Click(platform::UpDown::Button button);
  void FormKeyDown(int virtual_key);

  /// Edit1..Edit16 as Edit[1]..Edit[16] (Edit[0] unused).
  std::array<QLineEdit*, 17> Edit{};
  platform::UpDown* UpDown1 = nullptr;

 private:
  /// The dialog's focus left `control` for another of its controls: leaving one of Edit1..Edit7
  /// runs Edit2Exit.
  void FocusLeft(QWidget* control);
  TForm1& form1_;
};

}  // namespace walkthrough
