#pragma once
// The window area the 3D component draws on, and the RenderSurface that binds the component to
// it.
//
// The view is a widget the form places like any other. On X11 the picture is drawn straight
// into a native OpenGL window inside it and shown by swapping that window's buffers, so no
// off-screen copy is composited into the form a second time. The native window takes no input:
// clicks, double-clicks and the keyboard focus stay with the view widget and the form. On
// Wayland, where Qt's native child surfaces show nothing, the picture is drawn into an off-screen
// buffer that is copied, once complete, into a QOpenGLWidget for Qt to compose.
//
// Native windows stack above every widget of their form, so controls that a form lays over part
// of its view (the inventory's panels) would be hidden. Such a form names the margins its
// controls cover; the picture then covers only the rest of the view, while the viewport keeps
// the view's own coordinates (bottom-left corner of the whole view).
//
// Only complete frames are shown. The back buffer is shown only by a swap, and a frame drawn in
// GlViewSurface::DrawFrame whose drawing was interrupted by further frames (a message box opened
// inside it lets the timer run them) shows nothing when it ends: those frames cleared and drew
// the buffer anew, so what it draws after them is only part of a picture.

#include <QImage>
#include <QMargins>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "platform/render_surface.h"

class QOpenGLContext;

namespace platform {

class GlView : public QWidget {
  Q_OBJECT
 public:
  explicit GlView(QWidget* parent = nullptr);
  ~GlView() override;

  /// Called on a double-click on the view itself (not on widgets placed over it).
  std::function<void()> OnDoubleClick;

  /// The parts of the view, in window pixels from each edge, that the form's own controls cover
  /// and that the picture therefore leaves out. Zero margins (the default): the whole view.
  void SetCoveredMargins(const QMargins& margins);
  QMargins CoveredMargins() const { return covered_; }

  /// Creates the OpenGL context (the default surface format) and makes it current with the
  /// frame's buffer bound. False when the view is not shown yet or no context could be made.
  bool CreateContext();
  /// The context; null before CreateContext succeeded.
  QOpenGLContext* Context() const;
  /// Makes the context current with the frame's buffer bound (does nothing without a context).
  /// Shows a frame SwapBuffers left pending first.
  void MakeCurrent();
  /// Shows the back buffer: swaps the native window's buffers (a flush while it is not shown),
  /// or copies the off-screen buffer into the composited widget; hands the frame to the readers
  /// ReadNextFrame registered first. The swap happens once the caller has returned to the event
  /// loop, or at the next MakeCurrent if that comes first, so a frame's handler ends without
  /// waiting for the window system (as a widget's update() does).
  void SwapBuffers();
  /// Calls `done` once with the next frame shown (ReadBackBuffer just before its swap), and
  /// emits FrameRequested. Without a context `done` gets a null image at once.
  void ReadNextFrame(std::function<void(const QImage&)> done);
  /// Device pixels per window pixel.
  double DevicePixelRatio() const;
  /// Where the picture's lower-left corner lies in the view, in device pixels from the view's
  /// lower-left corner.
  QPoint SurfaceOrigin() const;

  /// The current back buffer as an image of the whole view in device pixels, top row first:
  /// the picture's part read back at its place, the covered margins in the context's clear
  /// colour (what the frame's clear leaves there). Null without a context.
  QImage ReadBackBuffer();

 signals:
  /// The view's size changed (after the native window was placed anew).
  void Resized();
  /// ReadNextFrame waits for a frame: views that draw only on request draw one.
  void FrameRequested();
  /// The native window was exposed (shown, uncovered, resized): its contents are undefined
  /// until the next swap. Views that draw only on request draw again. (The composited widget
  /// keeps its last frame and sends no such signal.)
  void Exposed();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 public:
  /// Where the frames are drawn and how they are shown: a native window or a composited widget.
  class Target;

 private:
  class NativeTarget;
  class ComposedTarget;
  void PlaceSurface();
  void SwapNow();

  std::unique_ptr<Target> target_;
  QMargins covered_;
  std::vector<std::function<void(const QImage&)>> frame_readers_;
  bool swap_pending_ = false;
};

class GlViewSurface : public RenderSurface {
 public:
  /// view: the widget to draw on; not owned, it must outlive the surface's use.
  explicit GlViewSurface(GlView& view) : view_(view) {}

  bool CreateContext(PixelFormatDescriptor& requested) override;
  void MakeCurrent() override;
  /// Swaps the buffers, unless this is the end of a DrawFrame that further frames interrupted.
  void Present() override;
  void DeleteContext() override;
  double DevicePixelRatio() const override;
  void SurfaceOrigin(int& x, int& y) const override;

  /// Runs `draw` as one frame (clear to swap). Frames may nest: a message box opened inside
  /// `draw` runs the timer's frames before `draw` goes on. When `draw` presents after a nested
  /// frame has presented, nothing is shown (see gl_view.h). Exceptions pass through.
  void DrawFrame(const std::function<void()>& draw);

 private:
  GlView& view_;
  bool created_ = false;
  unsigned long presented_ = 0;              // frames shown so far
  std::vector<unsigned long> frame_starts_;  // frames shown when each open DrawFrame began
};

}  // namespace platform
