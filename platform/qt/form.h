#pragma once
// The form base class: a top-level window with the stored-settings and event model the
// programs' forms were written against.
//
// - Stored settings: ApplyStoredBounds takes the designed outer size and position, Caption and
//   Font the rest; the program applies its component properties in their stored order itself.
//   Under a window manager the frame (client area plus decorations) gets the stored outer size
//   at the stored position: the decorations are known only once the manager has framed the
//   window, so the client area starts at the stored size and is shrunk by the frame then, but
//   never below the minimum client size (SetMinimumClientSize): where the decorations are too
//   tall or wide for the stored outer size the client area keeps what the controls need and the
//   frame grows by the difference. With no window manager the outer size is the client size.
// - Events, all dispatched through the error guard: OnShow (the first time the window is shown),
//   OnResize, OnKeyDown (virtual-key code; with KeyPreview the form sees keys for any of its
//   child widgets before they do; keys are never consumed; Tab and Shift+Tab move the focus
//   and never reach it), OnClose (before the window closes), OnActiveControlChange (the focus
//   moved from one control of the form to another). A message box a handler shows, its error
//   report included, is centred on this window (message_box.h).
// - Focus is the form's own: the control that has the keyboard focus while the window is active
//   and gets it back when the window is activated again (the active control). Keys aimed at
//   the window go to it and the focus rules below hold whether or not the window is active (on
//   an X server with no window manager a window may never become active).
// - OuterWidth/OuterHeight: the size including frame, caption and menu bar; OnShow and every
//   OnResize see the stored outer size until the user resizes the window (or more, where the
//   minimum client size made the frame grow).
// - Keys: Enter (either key) on a focused push button clicks it (with KeyPreview, after
//   OnKeyDown has seen it).
// - Screenshots: the Print key, aimed at any widget of a form that holds a GlView, saves that
//   view's frame as a PNG (screenshot.h); the key then goes on to OnKeyDown as any other.

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <string>

namespace platform {

class Form : public QMainWindow {
  Q_OBJECT
 public:
  explicit Form(QWidget* parent = nullptr);
  ~Form() override;

  /// Designed position and outer size, in pixels at 96 dpi.
  void ApplyStoredBounds(int left, int top, int width, int height);
  /// The smallest client area the form's controls need (pixels at 96 dpi; 0 for no limit):
  /// fitting the stored outer size to the window manager's frame never makes the client area
  /// smaller. Call before the window is first shown.
  void SetMinimumClientSize(int width, int height);
  void SetCaption(const std::string& caption);
  std::string Caption() const;
  /// Font by family and point size (the family falls back to the system's sans-serif).
  void SetStoredFont(const std::string& family, int point_size);

  int OuterWidth() const;
  int OuterHeight() const;

  /// With key preview on, key presses aimed at any widget of this window reach OnKeyDown first.
  void SetKeyPreview(bool on) { key_preview_ = on; }

  std::function<void()> OnShow;
  std::function<void()> OnResize;
  std::function<void(int virtual_key)> OnKeyDown;
  std::function<void()> OnClose;
  /// previous, next: the controls (widgets of this form) that had and now have the form's
  /// focus. Runs when the focus moves within the form, also while the window is not active;
  /// not when another window is activated, nor when the focus goes to no control at all (the
  /// window hidden) or comes back from there.
  std::function<void(QWidget* previous, QWidget* next)> OnActiveControlChange;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  /// The first call that finds the window manager's frame known shrinks the client area so the
  /// frame has the stored outer size (unless the window was resized meanwhile) and returns true
  /// when it did; every other call returns false.
  bool FitFrameToStoredSize();
  /// Follows the form's focus widget (connected to the window's focus object once it exists).
  void WatchActiveControl();
  void ActiveControlMoved(QObject* focus_object);
  /// Runs one of the event handlers through the error guard; message boxes it shows (its error
  /// report included) belong to this window.
  template <class Handler>
  void Dispatch(Handler&& handler);

  int stored_left_ = 0, stored_top_ = 0, stored_width_ = 0, stored_height_ = 0;
  QSize minimum_client_;
  QPointer<QWindow> watched_window_;
  QMetaObject::Connection active_control_watch_;
  QPointer<QWidget> active_control_;  // the last control with the form's focus, or none
  bool frame_settled_ = false;
  bool shown_once_ = false;
  bool key_preview_ = false;
};

/// The virtual-key code of a Qt key event (0 when the key has none).
int VirtualKeyOf(const QKeyEvent& event);

/// True for Tab and Shift+Tab without Ctrl or Alt: the keys that move the focus between the
/// controls of a form (Qt's own focus chain), never keys for a form's handler.
bool IsFocusNavigationKey(const QKeyEvent& event);

}  // namespace platform
