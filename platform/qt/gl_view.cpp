#include "platform/qt/gl_view.h"

#include <GL/gl.h>

#include <QOpenGLContext>

#include "platform/exception.h"

namespace platform {

GlView::GlView(QWidget* parent) : QOpenGLWidget(parent) {
  // Without PartialUpdate Qt clears the framebuffer before every paint and the frame drawn
  // from the timer would be lost.
  setUpdateBehavior(QOpenGLWidget::PartialUpdate);
  setFocusPolicy(Qt::StrongFocus);
}

void GlView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (OnDoubleClick) Guarded(OnDoubleClick);
  QOpenGLWidget::mouseDoubleClickEvent(event);
}

void GlView::paintEvent(QPaintEvent* event) {
  restore_viewport_ = context() != nullptr && context()->isValid();
  if (restore_viewport_) {
    makeCurrent();
    glGetIntegerv(GL_VIEWPORT, viewport_before_paint_);
  }
  QOpenGLWidget::paintEvent(event);
}

void GlView::paintGL() {
  if (restore_viewport_)
    glViewport(viewport_before_paint_[0], viewport_before_paint_[1], viewport_before_paint_[2], viewport_before_paint_[3]);
}

bool GlViewSurface::CreateContext(PixelFormatDescriptor& requested) {
  // The component expects its context to stay current between its calls, as a window's
  // rendering context does on the original platform. Qt makes its own context current to
  // compose the window and re-creates the framebuffer on resizes, so make ours current again
  // after each of those.
  QObject::connect(&view_, &QOpenGLWidget::frameSwapped, &view_, [this] { MakeCurrent(); });
  QObject::connect(&view_, &QOpenGLWidget::resized, &view_, [this] { MakeCurrent(); });
  view_.makeCurrent();
  QOpenGLContext* context = view_.context();
  created_ = context != nullptr && context->isValid();
  if (created_) {
    const QSurfaceFormat format = context->format();
    requested.cColorBits = static_cast<uint8_t>(format.redBufferSize() + format.greenBufferSize() + format.blueBufferSize());
    requested.cDepthBits = static_cast<uint8_t>(format.depthBufferSize());
  }
  return created_;
}

void GlViewSurface::MakeCurrent() {
  if (created_) view_.makeCurrent();
}

void GlViewSurface::Present() {
  if (!created_) return;
  glFlush();
  view_.update();
}

void GlViewSurface::DeleteContext() {
  // The context belongs to the widget and goes with it.
  created_ = false;
}

double GlViewSurface::DevicePixelRatio() const { return view_.devicePixelRatioF(); }

}  // namespace platform
