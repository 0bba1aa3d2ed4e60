#pragma once
// A stand-alone up-down control: two small arrow buttons stepping a position between a minimum
// and a maximum without wrapping. OnClick reports a button press only when it moved the position
// (a down press at the minimum or an up press at the maximum reports nothing).

#include <QToolButton>
#include <QWidget>
#include <functional>

namespace platform {

class UpDown : public QWidget {
  Q_OBJECT
 public:
  enum class Button { Up, Down };

  UpDown(QWidget* parent, int minimum, int maximum, int position);

  int Position() const { return position_; }
  /// Presses a button as the user would.
  void Press(Button button);

  std::function<void(Button)> OnClick;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QToolButton* up_;
  QToolButton* down_;
  int minimum_, maximum_, position_;
};

}  // namespace platform
