#pragma once
// The window area the 3D component draws on, and the RenderSurface that binds the component to
// it. The component draws whenever the program asks (from timer ticks, outside paintGL): the
// widget keeps its framebuffer between paints (PartialUpdate), and Present() schedules the
// widget to show what was drawn. Qt sets the viewport to the whole widget before every paint;
// the view puts back the viewport that was in force before, so drawing code that keeps to a
// part of the widget keeps its viewport across paints and resizes.

#include <QOpenGLWidget>
#include <functional>

#include "platform/render_surface.h"

namespace platform {

class GlView : public QOpenGLWidget {
  Q_OBJECT
 public:
  explicit GlView(QWidget* parent = nullptr);

  /// Called on a double-click on the view itself (not on widgets placed over it).
  std::function<void()> OnDoubleClick;

 protected:
  void initializeGL() override {}
  void paintEvent(QPaintEvent* event) override;
  void paintGL() override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  int viewport_before_paint_[4] = {0, 0, 0, 0};
  bool restore_viewport_ = false;
};

class GlViewSurface : public RenderSurface {
 public:
  /// view: the widget to draw on; not owned, it must outlive the surface's use.
  explicit GlViewSurface(GlView& view) : view_(view) {}

  bool CreateContext(PixelFormatDescriptor& requested) override;
  void MakeCurrent() override;
  void Present() override;
  void DeleteContext() override;
  double DevicePixelRatio() const override;

 private:
  GlView& view_;
  bool created_ = false;
};

}  // namespace platform
