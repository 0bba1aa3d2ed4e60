#include "platform/qt/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QTimer>

#include "platform/exception.h"
#include "platform/qt/gl_view.h"
#include "platform/qt/screenshot.h"
#include "platform/virtual_keys.h"

namespace platform {

int VirtualKeyOf(const QKeyEvent& event) {
  const int key = event.key();
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return VK_F1 + (key - Qt::Key_F1);
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return '0' + (key - Qt::Key_0);
  switch (key) {
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Tab: case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return: case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Print: return VK_SNAPSHOT;
    default: return 0;
  }
}

Form::Form(QWidget* parent) : QMainWindow(parent) { qApp->installEventFilter(this); }

Form::~Form() { qApp->removeEventFilter(this); }

void Form::ApplyStoredBounds(int left, int top, int width, int height) {
  stored_width_ = width;
  stored_height_ = height;
  move(left, top);
  resize(width, height);
}

void Form::FitOuterSize() {
  // Qt sizes the client area; once the window manager has framed the window, shrink the client
  // area by the frame so the outer size is the designed one.
  const int frame_w = frameGeometry().width() - geometry().width();
  const int frame_h = frameGeometry().height() - geometry().height();
  if (frame_w > 0 || frame_h > 0) resize(stored_width_ - frame_w, stored_height_ - frame_h);
}

void Form::SetCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }

std::string Form::Caption() const { return windowTitle().toStdString(); }

void Form::SetStoredFont(const std::string& family, int point_size) {
  QFont font(QString::fromStdString(family), point_size);
  font.setStyleHint(QFont::SansSerif);
  setFont(font);
}

int Form::OuterWidth() const { return frameGeometry().width(); }
int Form::OuterHeight() const { return frameGeometry().height(); }

void Form::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (shown_once_) return;
  shown_once_ = true;
  if (stored_width_ > 0) FitOuterSize();
  if (OnShow) Guarded(OnShow);
}

void Form::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (OnResize) Guarded(OnResize);
}

void Form::closeEvent(QCloseEvent* event) {
  if (OnClose) Guarded(OnClose);
  event->accept();
}

void Form::keyPressEvent(QKeyEvent* event) {
  if (!key_preview_ && OnKeyDown) {
    const int vk = VirtualKeyOf(*event);
    Guarded([&] { OnKeyDown(vk); });
  }
  QMainWindow::keyPressEvent(event);
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* widget = qobject_cast<QWidget*>(watched);
    // Each key press is filtered once, at the widget it is aimed at (not again as it
    // propagates to parents): only widgets of this window that have the focus count.
    QWidget* focus = QApplication::focusWidget();
    const bool aimed_here = widget && widget->window() == this && (focus ? widget == focus : widget == this);
    const auto& key = *static_cast<QKeyEvent*>(event);
    // The Print key saves what the window's 3D view shows; the key then goes on as any other.
    if (aimed_here && key.key() == Qt::Key_Print && !key.isAutoRepeat())
      if (auto* view = findChild<GlView*>()) TakeScreenshot(*view);
    if (aimed_here && key_preview_ && OnKeyDown) {
      const int vk = VirtualKeyOf(key);
      Guarded([&] { OnKeyDown(vk); });
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace platform
