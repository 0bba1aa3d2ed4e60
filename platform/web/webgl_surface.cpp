/*
 * Creates, selects, flushes and drops one WebGL-backed context for a canvas found by its CSS
 * selector. Until CreateContext succeeds, MakeCurrent, Present and DeleteContext do nothing.
 */
#include "platform/web/webgl_surface.h"

#include <emscripten.h>

EM_JS(int, vivovoz_canvas_width, (const char* selector), {
  const canvas = document.querySelector(UTF8ToString(selector));
  return canvas ? canvas.width : 0;
});

namespace platform {

double WebGlSurface::DevicePixelRatio() const {
  const int width = vivovoz_canvas_width(selector_.c_str());
  return width > 0 && window_width_ > 0 ? static_cast<double>(width) / window_width_ : 1.0;
}

bool WebGlSurface::CreateContext(PixelFormatDescriptor& requested) {
  // A second call keeps the existing context and returns true; a failed Create returns false and
  // leaves `requested` as it was.
  if (context_ || !backend_.Create(selector_)) return context_ != nullptr;
  context_ = std::make_unique<webgl11::Context>(backend_);
  webgl11::MakeContextCurrent(context_.get());
  requested.cColorBits = 24;
  requested.cDepthBits = 24;
  return true;
}

void WebGlSurface::MakeCurrent() {
  if (context_) webgl11::MakeContextCurrent(context_.get());
}

void WebGlSurface::Present() {
  if (context_) context_->Flush();
}

void WebGlSurface::DeleteContext() {
  if (!context_) return;
  // Cleared first, so the GL layer is not left holding a pointer to a destroyed context.
  if (webgl11::CurrentContext() == context_.get()) webgl11::MakeContextCurrent(nullptr);
  context_.reset();
}

}  // namespace platform
