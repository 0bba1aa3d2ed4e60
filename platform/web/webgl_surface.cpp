#include "platform/web/webgl_surface.h"

namespace platform {

bool WebGlSurface::CreateContext(PixelFormatDescriptor& requested) {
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
  if (webgl11::CurrentContext() == context_.get()) webgl11::MakeContextCurrent(nullptr);
  context_.reset();
}

}  // namespace platform
