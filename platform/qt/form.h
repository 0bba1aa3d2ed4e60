#pragma once
// The form base class: a top-level window with the stored-settings and event model the
// programs' forms were written against.
//
// - Stored settings: ApplyStoredBounds takes the designed outer size and position, Caption and
//   Font the rest; the program applies its component properties in their stored order itself.
//   Under a window manager the frame (client area plus decorations) gets the stored outer size
//   at the stored position: the decorations are known only once the manager has framed the
//   window, so the client area starts at the stored size and is shrunk by the frame then. With
//   no window manager the outer size is the client size.
// - Events, all dispatched through the error guard: OnShow (the first time the window is shown),
//   OnResize, OnKeyDown (virtual-key code; with KeyPreview the form sees keys for any of its
//   child widgets before they do; keys are never consumed), OnClose (before the window closes).
// - OuterWidth/OuterHeight: the size including frame, caption and menu bar; OnShow and every
//   OnResize see the stored outer size until the user resizes the window.
// - Keys: Enter (either key) on a focused push button clicks it (with KeyPreview, after
//   OnKeyDown has seen it).
// - Screenshots: the Print key, aimed at any widget of a form that holds a GlView, saves that
//   view's frame as a PNG (screenshot.h); the key then goes on to OnKeyDown as any other.

#include <QMainWindow>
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

  int stored_left_ = 0, stored_top_ = 0, stored_width_ = 0, stored_height_ = 0;
  bool frame_settled_ = false;
  bool shown_once_ = false;
  bool key_preview_ = false;
};

/// The virtual-key code of a Qt key event (0 when the key has none).
int VirtualKeyOf(const QKeyEvent& event);

}  // namespace platform
