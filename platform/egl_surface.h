#pragma once
// An off-screen rendering surface: an EGL pbuffer on Mesa's surfaceless platform, so OpenGL
// (compatibility profile, display lists, GLU) works with no X server at all. Used by the headless
// tests and by `vivovoz render`. Present() only flushes; read the picture with ReadPixelsRGB.

#include <cstdint>
#include <vector>

#include "platform/render_surface.h"

namespace platform {

class EglSurface : public RenderSurface {
 public:
  /// A surface of width x height pixels; nothing is created until CreateContext.
  EglSurface(int width, int height);
  ~EglSurface() override;
  EglSurface(const EglSurface&) = delete;
  EglSurface& operator=(const EglSurface&) = delete;

  bool CreateContext(PixelFormatDescriptor& requested) override;
  void MakeCurrent() override;
  void Present() override;
  void DeleteContext() override;
  double DevicePixelRatio() const override { return 1.0; }

  bool HasContext() const { return context_ != nullptr; }

  /// The whole surface as RGB bytes, top row first (as an image file stores it).
  std::vector<uint8_t> ReadPixelsRGB() const;

 private:
  int width_, height_;
  void* display_ = nullptr;
  void* surface_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace platform
