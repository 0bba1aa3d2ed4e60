/*
 * Both arrow buttons lead to Press, which steps the position within its bounds and then tells
 * OnClick.
 */
#include "platform/qt/up_down.h"

#include "platform/exception.h"

namespace platform {

UpDown::UpDown(QWidget* parent, int minimum, int maximum, int position)
    : QWidget(parent), minimum_(minimum), maximum_(maximum), position_(position) {
  up_ = new QToolButton(this);
  down_ = new QToolButton(this);
  up_->setArrowType(Qt::UpArrow);
  down_->setArrowType(Qt::DownArrow);
  // Holding a button down repeats its click, and clicking leaves the keyboard focus where it was.
  for (QToolButton* b : {up_, down_}) {
    b->setAutoRepeat(true);
    b->setFocusPolicy(Qt::NoFocus);
  }
  connect(up_, &QToolButton::clicked, this, [this] { Press(Button::Up); });
  connect(down_, &QToolButton::clicked, this, [this] { Press(Button::Down); });
}

void UpDown::Press(Button button) {
  const int next = position_ + (button == Button::Up ? 1 : -1);
  if (next < minimum_ || next > maximum_) return;
  // Stored before the call, so a handler that asks for Position() sees the new value.
  position_ = next;
  if (OnClick) Guarded([&] { OnClick(button); });
}

void UpDown::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The lower button takes the odd pixel: a height of 25 gives 12 and 13.
  const int half = height() / 2;
  up_->setGeometry(0, 0, width(), half);
  down_->setGeometry(0, half, width(), height() - half);
}

}  // namespace platform
