/*
 * Runs the viewer's window as a loop of state and redraw. Showing the window runs Start, which
 * makes the renderer and then opens the model; before that, reloads and redraw requests do
 * nothing. Mouse, wheel and key handlers change only the camera or the frame settings and then ask
 * for a frame, while drops and file changes go through Reload, which reads the file, hands it to
 * the renderer and records its bounds. Requests meet in one zero-delay timer, whose DrawFrame
 * passes the collected settings to the renderer.
 */
#include "tools/vivovoz/view_window.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QStatusBar>
#include <QWheelEvent>
#include <algorithm>
#include <iostream>

#include "platform/exception.h"
#include "ruvodadi/RUVODadi.h"
#include "ruvodadi/bmp_file.h"
#include "tools/vivovoz/tool_path.h"

namespace vivovoz::view {
namespace {

// Half a degree per pixel: a left drag of 90 pixels orbits by 45 degrees.
constexpr float kDegreesPerPixel = 0.5f;
constexpr float kDegreesPerKey = 5.0f;
constexpr const char* kHint =
    "Drag: orbit   Middle/right drag: pan   Wheel: zoom   Home: frame   S: shading   Print: PNG";

// "FILE:LINE: message", "FILE: message" for an error of the whole file.
std::string ErrorText(const std::exception& error) {
  // Exceptions of other types carry no file or line, so their plain what() text is used.
  const auto* e = dynamic_cast<const platform::Exception*>(&error);
  if (!e || e->File().empty()) return error.what();
  std::string text = e->File();
  if (e->Line() > 0) text += ":" + std::to_string(e->Line());
  return text + ": " + e->Message();
}

}  // namespace

void ViewerGlView::mousePressEvent(QMouseEvent* event) {
  // The first move is measured from here; without this the drag would begin with a jump from the
  // pointer's earlier place.
  last_ = event->position().toPoint();
  platform::GlView::mousePressEvent(event);
}

void ViewerGlView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint now = event->position().toPoint();
  const QPoint delta = now - last_;
  // Updated even when no button is held, so each delta covers one move only.
  last_ = now;
  Qt::MouseButton button = Qt::NoButton;
  // With several buttons down the left one wins, then the middle one.
  if (event->buttons() & Qt::LeftButton) button = Qt::LeftButton;
  else if (event->buttons() & Qt::MiddleButton) button = Qt::MiddleButton;
  else if (event->buttons() & Qt::RightButton) button = Qt::RightButton;
  if (button != Qt::NoButton && OnDrag) platform::Guarded([&] { OnDrag(button, delta); });
}

void ViewerGlView::wheelEvent(QWheelEvent* event) {
  // One notch of an ordinary wheel is 120 eighths of a degree.
  if (OnWheel) platform::Guarded([&] { OnWheel(static_cast<float>(event->angleDelta().y()) / 120.0f); });
  event->accept();
}

ViewWindow::ViewWindow(ViewOptions options) : options_(std::move(options)) {
  resize(640, 480);
  view_ = new ViewerGlView(this);
  setCentralWidget(view_);
  status_ = new QLabel(this);
  statusBar()->addWidget(status_, 1);
  surface_ = std::make_unique<platform::GlViewSurface>(*view_);
  setAcceptDrops(true);
  frame_.material = options_.material;

  // Restarting a pending single shot merges the requests of one burst of events into one drawn
  // frame.
  redraw_.setSingleShot(true);
  redraw_.setInterval(0);
  connect(&redraw_, &QTimer::timeout, this, [this] { platform::Guarded([this] { DrawFrame(); }); });
  // A resized view needs the viewport again; an exposed one shows nothing until it is drawn.
  connect(view_, &platform::GlView::Resized, this, [this] {
    // A resize can arrive before Start, when there is no renderer yet; Start passes the size
    // itself.
    if (!started_) return;
    renderer_->SetViewport(ViewportWidth(), ViewportHeight());
    RequestFrame();
  });
  connect(view_, &platform::GlView::Exposed, this, [this] { RequestFrame(); });
  connect(view_, &platform::GlView::FrameRequested, this, [this] { RequestFrame(); });
  view_->OnDrag = [this](Qt::MouseButton button, QPoint delta) {
    if (button == Qt::LeftButton) {
      camera_.Orbit(static_cast<float>(delta.x()) * kDegreesPerPixel, static_cast<float>(delta.y()) * kDegreesPerPixel);
    } else {
      // Qt's y grows downwards, so it is negated to give the camera an upward distance.
      camera_.Pan(static_cast<float>(delta.x()), static_cast<float>(-delta.y()), ViewportHeight());
    }
    RequestFrame();
  };
  view_->OnWheel = [this](float steps) {
    camera_.Zoom(steps);
    RequestFrame();
  };
  watch_.OnChanged = [this](const std::vector<std::string>& changed) {
    platform::Guarded([&] {
      for (const std::string& path : changed) {
        // Compared in native form, because that is how Open registers the paths; false keeps the
        // user's camera.
        if (path == tool::ToolNativePath(options_.file)) Reload(false);
        if (!options_.texture.empty() && path == tool::ToolNativePath(options_.texture)) ReloadTexture();
      }
    });
  };
  OnShow = [this] { Start(); };
  UpdateCaption();
  ClearError();
}

ViewWindow::~ViewWindow() = default;

// Window pixels, as the programs pass them: the component's SetViewport turns them into the
// view's device pixels.
int ViewWindow::ViewportWidth() const { return view_->width(); }

int ViewWindow::ViewportHeight() const { return view_->height(); }

void ViewWindow::Start() {
  // An unknown ending still gets a renderer, so that Reload can run and show the reader's error in
  // the window.
  renderer_format_ = ViewedFormatOf(options_.file).value_or(convert::ModelFormat::kGeo);
  renderer_ = MakeRenderer(renderer_format_, *surface_);
  renderer_->Start(ViewportWidth(), ViewportHeight());
  // Must come before Open, since Reload returns at once while this is false.
  started_ = true;
  camera_.Frame(static_cast<float>(ViewportWidth()) / static_cast<float>(std::max(1, ViewportHeight())));
  Open(options_.file);
}

void ViewWindow::Open(const std::string& file) {
  options_.file = file;
  watch_.Clear();
  watch_.Add(tool::ToolNativePath(file));
  if (!options_.texture.empty()) {
    watch_.Add(tool::ToolNativePath(options_.texture));
    ReloadTexture();
  }
  // Forgetting the old bounds makes the next successful load count as the first, so a file that is
  // repaired after a failed open is still framed.
  bounds_.reset();
  caption_counts_.clear();
  Reload(true);
}

void ViewWindow::Reload(bool frame) {
  if (!started_) return;
  try {
    const ViewedModel model = ReadViewedModel(options_.file);
    // .geo and .obj share one renderer; only a change to or from .raw replaces it.
    if (model.format != renderer_format_ && (model.format == convert::ModelFormat::kRaw || renderer_format_ == convert::ModelFormat::kRaw)) {
      // The other build of the component reads this kind: it takes over the view.
      renderer_.reset();
      // The old renderer is gone by now, so two never share the surface; the new one needs its own
      // Start before it can load.
      renderer_ = MakeRenderer(model.format, *surface_);
      renderer_->Start(ViewportWidth(), ViewportHeight());
      const std::vector<std::string> names = renderer_->MaterialNames();
      if (std::find(names.begin(), names.end(), options_.material) == names.end()) frame_.material = "Silver";
      else frame_.material = options_.material;
    }
    // Set before Load, so that it matches the renderer in place even if Load throws.
    renderer_format_ = model.format;
    renderer_->Load(options_.file, model, options_.double_sided);
    // Taken before the bounds are stored, which would make it false every time.
    const bool first = !bounds_;
    bounds_ = model.bounds;
    caption_counts_ = " (" + std::to_string(model.vertices) + " vertices, " + std::to_string(model.faces) + " faces)";
    if (frame || first) FrameModel();
    model_error_.clear();
    ClearError();
  } catch (const std::exception& error) {
    ShowError(ErrorText(error));
  }
  UpdateCaption();
  RequestFrame();
}

// Reads the picture again; a failed read leaves texture_ok_ as it was, so a picture that loaded
// once stays in use, and one that never loaded leaves the model untextured.
void ViewWindow::ReloadTexture() {
  const std::string native = tool::ToolNativePath(options_.texture);
  const ruvodadi::DecodedBmp decoded = ruvodadi::ReadBmpFile(native);
  if (!decoded.ok()) {
    texture_error_ = options_.texture + ": " + decoded.error;
    std::cerr << texture_error_ << std::endl;
  } else if (ReloadBMP(native.c_str()) == 1) {
    // The library's record for the name now holds the new picture; the slot sends it with the
    // next frame.
    if (renderer_) renderer_->PictureReloaded();
    texture_ok_ = true;
    texture_error_.clear();
  }
  frame_.texture = texture_ok_ ? native : std::string();
  // A model error keeps its place in the status bar ahead of any texture message.
  if (model_error_.empty()) ClearError();
  RequestFrame();
}

void ViewWindow::ShowError(const std::string& text) {
  // A file saved repeatedly with the same mistake prints its message once.
  if (text != model_error_) std::cerr << text << std::endl;
  model_error_ = text;
  status_->setStyleSheet("color: #c00000; font-weight: bold;");
  status_->setText(QString::fromStdString(text));
}

// Shows the texture's error if there is one, otherwise the hint; model_error_ is left to the
// caller.
void ViewWindow::ClearError() {
  if (!texture_error_.empty()) {
    status_->setStyleSheet("color: #c00000; font-weight: bold;");
    status_->setText(QString::fromStdString(texture_error_));
    return;
  }
  status_->setStyleSheet("");
  status_->setText(kHint);
}

void ViewWindow::UpdateCaption() {
  const std::string name = QFileInfo(QString::fromStdString(options_.file)).fileName().toStdString();
  // Gives "cube.geo (8 vertices, 6 faces) - vivovoz view", or the name without counts until a load
  // succeeds.
  SetCaption(name + caption_counts_ + " - vivovoz view");
}

void ViewWindow::FrameModel() {
  if (bounds_) frame_.placement = PlacementFor(*bounds_);
  // The camera is reset even without bounds; the height of at least 1 avoids dividing by zero.
  camera_.Frame(static_cast<float>(ViewportWidth()) / static_cast<float>(std::max(1, ViewportHeight())));
}

void ViewWindow::RequestFrame() {
  if (started_) redraw_.start();
}

void ViewWindow::DrawFrame() {
  // The pose is read only now, so one frame shows every camera move made since the last.
  frame_.camera = camera_.Pose();
  renderer_->Draw(frame_);
}

void ViewWindow::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left: camera_.Orbit(-kDegreesPerKey, 0); break;
    case Qt::Key_Right: camera_.Orbit(kDegreesPerKey, 0); break;
    case Qt::Key_Up: camera_.Orbit(0, -kDegreesPerKey); break;
    case Qt::Key_Down: camera_.Orbit(0, kDegreesPerKey); break;
    case Qt::Key_Plus: case Qt::Key_Equal: camera_.Zoom(1); break;
    case Qt::Key_Minus: camera_.Zoom(-1); break;
    case Qt::Key_Home: FrameModel(); break;
    case Qt::Key_S: frame_.smooth = !frame_.smooth; break;
    // Other keys go to the form and ask for no frame.
    default: platform::Form::keyPressEvent(event); return;
  }
  RequestFrame();
}

void ViewWindow::dragEnterEvent(QDragEnterEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  // Only the first dropped item counts, here and in dropEvent.
  if (!urls.isEmpty() && urls.first().isLocalFile() && ViewedFormatOf(urls.first().toLocalFile().toStdString()))
    event->acceptProposedAction();
}

void ViewWindow::dropEvent(QDropEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  if (urls.isEmpty() || !urls.first().isLocalFile()) return;
  event->acceptProposedAction();
  const std::string file = urls.first().toLocalFile().toStdString();
  platform::Guarded([&] { Open(file); });
}

}  // namespace vivovoz::view
