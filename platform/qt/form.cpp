#include "platform/qt/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "platform/exception.h"
#include "platform/qt/gl_view.h"
#include "platform/qt/message_box.h"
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

bool IsFocusNavigationKey(const QKeyEvent& event) {
  if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
  return event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab;
}

template <class Handler>
void Form::Dispatch(Handler&& handler) {
  MessageBoxOwnerScope owner(this);
  Guarded(std::forward<Handler>(handler));
}

Form::Form(QWidget* parent) : QMainWindow(parent) { qApp->installEventFilter(this); }

Form::~Form() {
  qApp->removeEventFilter(this);
  // The widgets destroyed after this point move the focus: nothing of the form may hear of it.
  disconnect(active_control_watch_);
}

void Form::ApplyStoredBounds(int left, int top, int width, int height) {
  stored_left_ = left;
  stored_top_ = top;
  stored_width_ = width;
  stored_height_ = height;
  frame_settled_ = false;
  move(left, top);
  resize(width, height);
}

void Form::SetMinimumClientSize(int width, int height) { minimum_client_ = QSize(width, height); }

bool Form::FitFrameToStoredSize() {
  if (frame_settled_ || stored_width_ <= 0 || !windowHandle() || !isVisible()) return false;
  // Qt sizes the client area and learns the decorations only after the window manager has
  // framed the mapped window; until then the client area stands for the outer size.
  const QMargins frame = windowHandle()->frameMargins();
  if (frame.isNull()) return false;
  frame_settled_ = true;
  // A window the user has resized meanwhile keeps the size it was given.
  if (size() != QSize(stored_width_, stored_height_)) return false;
  // Decorations taller or wider than the design allowed for take nothing from the controls.
  const int width = std::max(stored_width_ - frame.left() - frame.right(), minimum_client_.width());
  const int height = std::max(stored_height_ - frame.top() - frame.bottom(), minimum_client_.height());
  resize(width, height);
  move(stored_left_, stored_top_);  // the frame's top-left corner
  return true;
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

void Form::WatchActiveControl() {
  QWindow* window = windowHandle();
  if (!window || window == watched_window_) return;
  watched_window_ = window;
  // The window's focus object follows the form's focus widget whether or not the window is
  // active, unlike the application's focus widget, which exists only in the active window.
  disconnect(active_control_watch_);
  active_control_watch_ = connect(window, &QWindow::focusObjectChanged, this, &Form::ActiveControlMoved);
  active_control_ = focusWidget();
}

void Form::ActiveControlMoved(QObject* focus_object) {
  auto* next = qobject_cast<QWidget*>(focus_object);
  if (next && next->window() != this) return;
  if (next == active_control_) return;  // the same control again (activation, repaint of focus)
  QWidget* previous = active_control_;
  active_control_ = next;
  if (previous && next && OnActiveControlChange) Dispatch([&] { OnActiveControlChange(previous, next); });
}

void Form::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  WatchActiveControl();
  if (shown_once_) return;
  shown_once_ = true;
  FitFrameToStoredSize();
  if (OnShow) Dispatch(OnShow);
}

void Form::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // The size that comes with the first framing is client plus frame; the fitted size follows.
  if (FitFrameToStoredSize()) return;
  if (OnResize) Dispatch(OnResize);
}

void Form::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  // Framing by the window manager moves the client area, often without resizing it.
  FitFrameToStoredSize();
}

void Form::closeEvent(QCloseEvent* event) {
  if (OnClose) Dispatch(OnClose);
  event->accept();
}

void Form::keyPressEvent(QKeyEvent* event) {
  if (!key_preview_ && OnKeyDown && !IsFocusNavigationKey(*event)) {
    const int vk = VirtualKeyOf(*event);
    Dispatch([&] { OnKeyDown(vk); });
  }
  QMainWindow::keyPressEvent(event);
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* widget = qobject_cast<QWidget*>(watched);
    // Each key press is filtered once, at the widget it is aimed at (not again as it
    // propagates to parents): only the widget that has this window's focus counts. The
    // window's own focus widget, not the application's: that one is null while the window is
    // not active, and keys still reach the window then (no window manager, focus under the
    // pointer).
    QWidget* focus = focusWidget();
    const bool aimed_here = widget && widget->window() == this && (focus ? widget == focus : widget == this);
    const auto& key = *static_cast<QKeyEvent*>(event);
    // The Print key saves what the window's 3D view shows; the key then goes on as any other.
    if (aimed_here && key.key() == Qt::Key_Print && !key.isAutoRepeat())
      if (auto* view = findChild<GlView*>()) TakeScreenshot(*view);
    if (aimed_here && key_preview_ && OnKeyDown && !IsFocusNavigationKey(key)) {
      const int vk = VirtualKeyOf(key);
      Dispatch([&] { OnKeyDown(vk); });
    }
    // A push button with the focus clicks on Enter, whether or not it is a dialog's default.
    if (aimed_here && (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter))
      if (auto* button = qobject_cast<QPushButton*>(focus)) {
        button->click();
        return true;
      }
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace platform
