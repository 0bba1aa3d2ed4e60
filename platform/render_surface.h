#pragma once
// What the 3D component draws on: stands in for a window's device context plus WGL.
// The component creates one context on it, makes it current before its operations and asks it
// to present the finished frame. Implementations: QtGlSurface (a window, qt_gl_surface.h) and
// EglSurface (an off-screen pbuffer, egl_surface.h).

#include "platform/pixel_format.h"

namespace platform {

class RenderSurface {
 public:
  virtual ~RenderSurface() = default;

  /// Picks the closest pixel format to `requested`, creates the OpenGL context and makes it
  /// current; afterwards `requested` describes the format actually chosen. Returns false when
  /// no context could be made (the caller goes on; drawing then has no visible effect).
  virtual bool CreateContext(PixelFormatDescriptor& requested) = 0;

  /// Makes the context current on the calling thread; does nothing before CreateContext.
  virtual void MakeCurrent() = 0;

  /// Shows the frame drawn since the last Present; does nothing before CreateContext.
  virtual void Present() = 0;

  /// Deletes the context; safe to call when none was created.
  virtual void DeleteContext() = 0;

  /// Device pixels per window pixel (1 on ordinary screens, 2 on high-DPI ones).
  virtual double DevicePixelRatio() const = 0;

  /// Where the surface's lower-left corner lies in the window area whose coordinates the
  /// viewport is given in, in device pixels: (0, 0) for a surface that covers that whole area,
  /// more for one that leaves out the parts a window's own controls cover.
  virtual void SurfaceOrigin(int& x, int& y) const {
    x = 0;
    y = 0;
  }
};

}  // namespace platform
