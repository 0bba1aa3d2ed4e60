/*
 * Opens an OpenGL context on an off-screen pbuffer and reads the finished picture back. A non-null
 * context_ marks the display, surface and context as usable together, and the other methods test
 * it before they touch EGL or OpenGL. CreateContext leaves the new context current; reading pixels
 * needs it current on the calling thread.
 */
#include "platform/egl_surface.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>

#include <cstring>

namespace platform {

EglSurface::EglSurface(int width, int height) : width_(width), height_(height) {}

EglSurface::~EglSurface() { DeleteContext(); }

bool EglSurface::CreateContext(PixelFormatDescriptor& requested) {
  if (context_) return true;
  auto get_platform_display = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
      eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (!get_platform_display) return false;
  EGLDisplay display = get_platform_display(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) return false;

  // The sizes are minimums, so the chosen configuration may have a deeper depth buffer than asked
  // for; the real depth is read back below.
  const EGLint config_attributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
                                      EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
                                      EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8,
                                      EGL_DEPTH_SIZE, requested.cDepthBits >= 24 ? 24 : 16,
                                      EGL_NONE};
  EGLConfig config;
  EGLint count = 0;
  if (!eglChooseConfig(display, config_attributes, &config, 1, &count) || count < 1) return false;
  const EGLint pbuffer_attributes[] = {EGL_WIDTH, width_, EGL_HEIGHT, height_, EGL_NONE};
  EGLSurface surface = eglCreatePbufferSurface(display, config, pbuffer_attributes);
  if (surface == EGL_NO_SURFACE) return false;
  // eglCreateContext makes a context for the bound API, which is OpenGL ES by default, so this
  // must come first.
  eglBindAPI(EGL_OPENGL_API);
  EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, nullptr);
  if (context == EGL_NO_CONTEXT) {
    // The members are not set yet, so DeleteContext could not release this surface.
    eglDestroySurface(display, surface);
    return false;
  }
  display_ = display;
  surface_ = surface;
  context_ = context;
  MakeCurrent();

  EGLint depth = 0;
  eglGetConfigAttrib(display, config, EGL_DEPTH_SIZE, &depth);
  requested.cColorBits = 24;
  requested.cRedBits = requested.cGreenBits = requested.cBlueBits = 8;
  requested.cDepthBits = static_cast<uint8_t>(depth);
  return true;
}

void EglSurface::MakeCurrent() {
  if (context_) eglMakeCurrent(display_, surface_, surface_, context_);
}

void EglSurface::Present() {
  if (context_) glFlush();
}

void EglSurface::DeleteContext() {
  if (!context_) return;
  // EGL puts off destroying a context or surface that is still current, so both are released
  // first.
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(display_, context_);
  eglDestroySurface(display_, surface_);
  // Makes a second call, such as the destructor's, do nothing.
  context_ = surface_ = nullptr;
}

std::vector<uint8_t> EglSurface::ReadPixelsRGB() const {
  std::vector<uint8_t> bottom_up(static_cast<size_t>(width_) * height_ * 3);
  if (!context_) return bottom_up;
  // With the default alignment of 4, a row of 3 pixels (9 bytes) would be padded to 12 and the
  // rows would no longer fit the buffer.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGB, GL_UNSIGNED_BYTE, bottom_up.data());
  std::vector<uint8_t> top_down(bottom_up.size());
  const size_t row = static_cast<size_t>(width_) * 3;
  // OpenGL's row 0 is the bottom one: at height 4, output row 0 takes row 3.
  for (int y = 0; y < height_; ++y)
    std::memcpy(&top_down[static_cast<size_t>(y) * row], &bottom_up[static_cast<size_t>(height_ - 1 - y) * row], row);
  return top_down;
}

}  // namespace platform
