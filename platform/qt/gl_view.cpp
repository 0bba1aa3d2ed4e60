#include "platform/qt/gl_view.h"

#include <GL/gl.h>

#include <QExposeEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLFramebufferObject>
#include <QOpenGLWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "platform/exception.h"

namespace platform {

namespace {

int DevicePixels(int pixels, double ratio) { return static_cast<int>(std::lround(pixels * ratio)); }

// Qt's native child surfaces on Wayland show nothing and stop the window's own updates (seen
// with Qt 6.4 on weston); everywhere else a native child window is the cheaper way to show a
// frame.
bool NativeChildWindowsWork() { return !QGuiApplication::platformName().startsWith("wayland"); }

}  // namespace

class GlView::Target {
 public:
  virtual ~Target() = default;
  /// The widget that the view places over its open part.
  virtual QWidget& Widget() = 0;
  virtual bool CreateContext() = 0;
  virtual QOpenGLContext* Context() = 0;
  virtual void MakeCurrent() = 0;
  /// Shows what was drawn; the context is current.
  virtual void Show() = 0;
  virtual double DevicePixelRatio() const = 0;
};

// The native OpenGL window inside the view. It takes no input, so the X server hands clicks to
// the form's window beneath, where Qt gives them to the view widget.
class GlView::NativeTarget : public Target {
  class SurfaceWindow : public QWindow {
   public:
    explicit SurfaceWindow(GlView& view) : view_(view) {
      setSurfaceType(QSurface::OpenGLSurface);
      setFormat(QSurfaceFormat::defaultFormat());
      setFlags(flags() | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus);
    }

   protected:
    void exposeEvent(QExposeEvent*) override {
      if (isExposed()) emit view_.Exposed();
    }

   private:
    GlView& view_;
  };

 public:
  explicit NativeTarget(GlView& view) : window_(new SurfaceWindow(view)) {
    container_ = QWidget::createWindowContainer(window_, &view);
    container_->setFocusPolicy(Qt::NoFocus);
    container_->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  ~NativeTarget() override {
    if (context_) context_->doneCurrent();
  }

  QWidget& Widget() override { return *container_; }

  bool CreateContext() override {
    if (context_) return true;
    if (!window_->handle()) return false;  // not shown yet: no native window to bind to
    auto context = std::make_unique<QOpenGLContext>();
    context->setFormat(window_->requestedFormat());
    if (!context->create() || !context->makeCurrent(window_)) return false;
    context_ = std::move(context);
    return true;
  }

  QOpenGLContext* Context() override { return context_.get(); }

  void MakeCurrent() override {
    if (QOpenGLContext::currentContext() != context_.get() || context_->surface() != window_) context_->makeCurrent(window_);
  }

  void Show() override {
    if (window_->isExposed())
      context_->swapBuffers(window_);
    else
      glFlush();
  }

  double DevicePixelRatio() const override { return window_->devicePixelRatio(); }

 private:
  SurfaceWindow* window_;  // owned by container_
  QWidget* container_;
  std::unique_ptr<QOpenGLContext> context_;
};

// A QOpenGLWidget that Qt composes into the form. Frames are drawn into a buffer of their own and
// copied into the widget's when complete, so the widget only ever shows complete frames.
class GlView::ComposedTarget : public Target {
  class Widget_ : public QOpenGLWidget {
   public:
    explicit Widget_(ComposedTarget& target, QWidget* parent) : QOpenGLWidget(parent), target_(target) {
      // Without PartialUpdate Qt clears the widget's buffer before every paint and the frame
      // copied into it would be lost.
      setUpdateBehavior(QOpenGLWidget::PartialUpdate);
      setFocusPolicy(Qt::NoFocus);
      setAttribute(Qt::WA_TransparentForMouseEvents);
    }

   protected:
    void initializeGL() override {}
    // Qt binds the widget's buffer and sets the viewport to the whole widget before every paint
    // and resize: put back the frame's buffer and the viewport the frames use.
    void paintEvent(QPaintEvent* event) override {
      if (target_.created_) {
        makeCurrent();
        glGetIntegerv(GL_VIEWPORT, target_.viewport_);
      }
      QOpenGLWidget::paintEvent(event);
    }
    void paintGL() override { target_.Rebind(); }
    void resizeGL(int, int) override {
      target_.frame_.reset();  // the next MakeCurrent makes one of the new size
      target_.Rebind();
    }

   private:
    ComposedTarget& target_;
  };

 public:
  explicit ComposedTarget(GlView& view) : widget_(new Widget_(*this, &view)) {
    // Composing the form binds Qt's own buffers: bind the frame's again before the next call.
    QObject::connect(widget_, &QOpenGLWidget::aboutToCompose, widget_, [this] { bound_ = false; });
  }

  QWidget& Widget() override { return *widget_; }

  bool CreateContext() override {
    widget_->makeCurrent();
    QOpenGLContext* context = widget_->context();
    if (!context || !context->isValid()) return false;
    created_ = true;
    glGetIntegerv(GL_VIEWPORT, viewport_);
    Rebind();
    return frame_ != nullptr;
  }

  QOpenGLContext* Context() override { return created_ ? widget_->context() : nullptr; }

  void MakeCurrent() override {
    if (QOpenGLContext::currentContext() == widget_->context() && frame_ && bound_) return;
    widget_->makeCurrent();
    Rebind();
  }

  void Show() override {
    const QSize size = frame_->size();
    QOpenGLExtraFunctions& gl = *widget_->context()->extraFunctions();
    gl.glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_->handle());
    gl.glBindFramebuffer(GL_DRAW_FRAMEBUFFER, widget_->defaultFramebufferObject());
    gl.glBlitFramebuffer(0, 0, size.width(), size.height(), 0, 0, size.width(), size.height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
    gl.glBindFramebuffer(GL_FRAMEBUFFER, frame_->handle());
    glFlush();
    widget_->update();
  }

  double DevicePixelRatio() const override { return widget_->devicePixelRatioF(); }

 private:
  // With the widget's context current: binds the frame's buffer (made at the widget's size when
  // there is none) and puts back the frames' viewport.
  void Rebind() {
    bound_ = false;
    if (!created_) return;
    if (!frame_) {
      const double ratio = widget_->devicePixelRatioF();
      const QSize size(std::max(1, DevicePixels(widget_->width(), ratio)), std::max(1, DevicePixels(widget_->height(), ratio)));
      frame_ = std::make_unique<QOpenGLFramebufferObject>(size, QOpenGLFramebufferObject::Depth);
    }
    frame_->bind();
    glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
    bound_ = true;
  }

  Widget_* widget_;  // owned by the view
  std::unique_ptr<QOpenGLFramebufferObject> frame_;
  bool created_ = false;
  bool bound_ = false;
  GLint viewport_[4] = {0, 0, 0, 0};
};

GlView::GlView(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  if (NativeChildWindowsWork())
    target_ = std::make_unique<NativeTarget>(*this);
  else
    target_ = std::make_unique<ComposedTarget>(*this);
  PlaceSurface();
}

GlView::~GlView() = default;

void GlView::SetCoveredMargins(const QMargins& margins) {
  covered_ = margins;
  PlaceSurface();
}

void GlView::PlaceSurface() {
  QRect open = rect().marginsRemoved(covered_);
  // A native window is at least one pixel wide and high.
  open.setWidth(std::max(1, open.width()));
  open.setHeight(std::max(1, open.height()));
  target_->Widget().setGeometry(open);
}

void GlView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  PlaceSurface();
  emit Resized();
}

void GlView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (OnDoubleClick) Guarded(OnDoubleClick);
  QWidget::mouseDoubleClickEvent(event);
}

bool GlView::CreateContext() { return target_->CreateContext(); }

QOpenGLContext* GlView::Context() const { return target_->Context(); }

void GlView::MakeCurrent() {
  if (!target_->Context()) return;
  target_->MakeCurrent();
  // The frame drawn last is shown before anything is drawn over it.
  if (swap_pending_) SwapNow();
}

void GlView::SwapBuffers() {
  if (!target_->Context() || swap_pending_) return;
  swap_pending_ = true;
  QMetaObject::invokeMethod(
      this, [this] {
        if (swap_pending_) SwapNow();
      },
      Qt::QueuedConnection);
}

void GlView::SwapNow() {
  swap_pending_ = false;
  target_->MakeCurrent();
  std::vector<std::function<void(const QImage&)>> readers;
  readers.swap(frame_readers_);
  const QImage frame = readers.empty() ? QImage() : ReadBackBuffer();
  target_->Show();
  for (const auto& done : readers) done(frame);
}

void GlView::ReadNextFrame(std::function<void(const QImage&)> done) {
  if (!target_->Context()) {
    done(QImage());
    return;
  }
  frame_readers_.push_back(std::move(done));
  emit FrameRequested();
}

double GlView::DevicePixelRatio() const { return target_->DevicePixelRatio(); }

QPoint GlView::SurfaceOrigin() const {
  const double ratio = DevicePixelRatio();
  return {DevicePixels(covered_.left(), ratio), DevicePixels(covered_.bottom(), ratio)};
}

QImage GlView::ReadBackBuffer() {
  if (!target_->Context()) return QImage();
  target_->MakeCurrent();
  const double ratio = DevicePixelRatio();
  const int width = DevicePixels(this->width(), ratio), height = DevicePixels(this->height(), ratio);
  if (width <= 0 || height <= 0) return QImage();
  GLfloat clear[4] = {0, 0, 0, 1};
  glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
  QImage frame(width, height, QImage::Format_RGB888);
  frame.fill(QColor::fromRgbF(clear[0], clear[1], clear[2]));

  // The picture's part, at its place: its top-left corner sits `left` device pixels in from the
  // view's left edge and `top` down from its top edge.
  const QWidget& part = target_->Widget();
  const int left = DevicePixels(part.x(), ratio), top = DevicePixels(part.y(), ratio);
  const int part_height = DevicePixels(part.height(), ratio);
  const int rows = std::min(height - top, part_height);
  const int columns = std::min(width - left, DevicePixels(part.width(), ratio));
  if (left < 0 || top < 0 || rows <= 0 || columns <= 0) return frame;
  // Rows of a QImage are padded to 4 bytes; read one row at a time with byte packing, the
  // framebuffer's bottom row into the part's last image row.
  GLint pack_alignment = 4;
  glGetIntegerv(GL_PACK_ALIGNMENT, &pack_alignment);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  for (int y = 0; y < rows; ++y)
    glReadPixels(0, part_height - 1 - y, columns, 1, GL_RGB, GL_UNSIGNED_BYTE, frame.scanLine(top + y) + 3 * left);
  glPixelStorei(GL_PACK_ALIGNMENT, pack_alignment);
  return frame;
}

bool GlViewSurface::CreateContext(PixelFormatDescriptor& requested) {
  created_ = view_.CreateContext();
  if (created_) {
    const QSurfaceFormat format = view_.Context()->format();
    requested.cColorBits = static_cast<uint8_t>(format.redBufferSize() + format.greenBufferSize() + format.blueBufferSize());
    requested.cDepthBits = static_cast<uint8_t>(format.depthBufferSize());
  }
  return created_;
}

void GlViewSurface::MakeCurrent() {
  if (created_) view_.MakeCurrent();
}

void GlViewSurface::Present() {
  if (!created_) return;
  // A frame that further frames interrupted ends on a buffer they cleared and drew: drop it.
  if (!frame_starts_.empty() && frame_starts_.back() != presented_) {
    glFlush();
    return;
  }
  view_.SwapBuffers();
  ++presented_;
}

void GlViewSurface::DrawFrame(const std::function<void()>& draw) {
  frame_starts_.push_back(presented_);
  struct Pop {
    std::vector<unsigned long>& starts;
    ~Pop() { starts.pop_back(); }
  } pop{frame_starts_};
  draw();
}

void GlViewSurface::DeleteContext() {
  // The context belongs to the view and goes with it.
  created_ = false;
}

double GlViewSurface::DevicePixelRatio() const { return view_.DevicePixelRatio(); }

void GlViewSurface::SurfaceOrigin(int& x, int& y) const {
  const QPoint origin = view_.SurfaceOrigin();
  x = origin.x();
  y = origin.y();
}

}  // namespace platform
