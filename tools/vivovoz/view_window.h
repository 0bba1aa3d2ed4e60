#pragma once
// The window of `vivovoz view`: a thin adapter between Qt's events and the Qt-free pieces (the
// camera of view_camera.h, the model reading of view_model.h, the renderer of view_renderer.h).
//
// Mouse: left drag orbits, middle or right drag pans, the wheel zooms. Keys: arrows orbit, + and
// - zoom, Home frames the model again, S switches flat and smooth shading, Print saves the view
// as a PNG (as in the programs). A model file dropped on the window is opened. The model file
// and the texture are watched: a change is loaded at once, keeping the camera. A model that
// does not load leaves the last good one on screen and its message (file and line) in the
// status bar and on standard error, until a load succeeds.

#include <QLabel>
#include <QTimer>
#include <memory>
#include <optional>
#include <string>

#include "platform/qt/file_watch.h"
#include "platform/qt/form.h"
#include "platform/qt/gl_view.h"
#include "tools/vivovoz/view_camera.h"
#include "tools/vivovoz/view_renderer.h"

namespace vivovoz::view {

struct ViewOptions {
  std::string file;            // the model, a native path
  bool double_sided = false;   // .geo: draw every face from both sides
  std::string texture;         // picture file for the texture slot; "" for none
  std::string material = "Silver";
};

/// The 3D view with the mouse handling the viewer needs.
class ViewerGlView : public platform::GlView {
  Q_OBJECT
 public:
  using platform::GlView::GlView;
  std::function<void(Qt::MouseButton button, QPoint delta)> OnDrag;  // per pointer move
  std::function<void(float steps)> OnWheel;                           // +1 per notch away

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  QPoint last_;
};

class ViewWindow : public platform::Form {
  Q_OBJECT
 public:
  /// Creates the window for `options`; the model is read when the window is first shown.
  explicit ViewWindow(ViewOptions options);
  ~ViewWindow() override;

  /// Opens another model file (same options otherwise) and frames it.
  void Open(const std::string& file);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void Start();
  void Reload(bool frame);
  void ReloadTexture();
  void ShowError(const std::string& text);
  void ClearError();
  void UpdateCaption();
  void FrameModel();
  void RequestFrame();
  void DrawFrame();
  int ViewportWidth() const;
  int ViewportHeight() const;

  ViewOptions options_;
  ViewerGlView* view_ = nullptr;
  QLabel* status_ = nullptr;
  std::unique_ptr<platform::GlViewSurface> surface_;
  std::unique_ptr<ModelRenderer> renderer_;
  convert::ModelFormat renderer_format_ = convert::ModelFormat::kGeo;
  bool started_ = false;
  bool texture_ok_ = false;

  OrbitCamera camera_;
  FrameSettings frame_;
  std::optional<tool::ModelBounds> bounds_;  // of the model on screen; none before the first load
  std::string caption_counts_;  // " - N vertices, M faces" of the model on screen
  std::string model_error_, texture_error_;
  platform::FileWatch watch_;
  QTimer redraw_;
};

}  // namespace vivovoz::view
