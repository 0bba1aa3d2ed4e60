#pragma once
// The rendering surface of the browser build: a page's canvas, drawn through the GL 1.1 layer
// over WebGL 2 (or 1). Presenting sends the batched triangles; the browser shows the canvas
// when the handler returns. The page (web/view-size.js) sizes the canvas's backing store to the
// device pixels it covers; the window keeps its stored size in window pixels.

#include <memory>
#include <string>

#include "platform/render_surface.h"
#include "webgl11/gl_context.h"
#include "webgl11/webgl_backend.h"

namespace platform {

class WebGlSurface : public RenderSurface {
 public:
  /// canvas_selector: the CSS selector of the canvas, e.g. "#view"; window_width: the width in
  /// window pixels the canvas stands for (the form's stored outer width).
  WebGlSurface(std::string canvas_selector, int window_width)
      : selector_(std::move(canvas_selector)), window_width_(window_width) {}
  ~WebGlSurface() override { DeleteContext(); }

  /// Gives 24 colour and 24 depth bits, double-buffered, when the page has WebGL (2, or else 1).
  bool CreateContext(PixelFormatDescriptor& requested) override;
  void MakeCurrent() override;
  void Present() override;
  void DeleteContext() override;
  /// The canvas's backing-store width over the window width: 2 for a window shown at its
  /// stored size on a screen of device pixel ratio 2, less where a phone shows it smaller.
  /// 1 when there is no such canvas.
  double DevicePixelRatio() const override;

 private:
  std::string selector_;
  int window_width_;
  webgl11::WebGlBackend backend_;
  std::unique_ptr<webgl11::Context> context_;
};

}  // namespace platform
