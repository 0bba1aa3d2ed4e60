#pragma once
// The rendering surface of the browser build: a page's canvas, drawn through the GL 1.1 layer
// over WebGL 2. Presenting sends the batched triangles; the browser shows the canvas when the
// handler returns.

#include <memory>
#include <string>

#include "platform/render_surface.h"
#include "webgl11/gl_context.h"
#include "webgl11/webgl_backend.h"

namespace platform {

class WebGlSurface : public RenderSurface {
 public:
  /// canvas_selector: the CSS selector of the canvas, e.g. "#view".
  explicit WebGlSurface(std::string canvas_selector) : selector_(std::move(canvas_selector)) {}
  ~WebGlSurface() override { DeleteContext(); }

  /// Gives 24 colour and 24 depth bits, double-buffered, when WebGL 2 is there.
  bool CreateContext(PixelFormatDescriptor& requested) override;
  void MakeCurrent() override;
  void Present() override;
  void DeleteContext() override;
  /// 1: the canvas is drawn at one pixel per CSS pixel, as the desktop window at scale 1.
  double DevicePixelRatio() const override { return 1.0; }

 private:
  std::string selector_;
  webgl11::WebGlBackend backend_;
  std::unique_ptr<webgl11::Context> context_;
};

}  // namespace platform
