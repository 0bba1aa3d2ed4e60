// RAVAZazidez: life cycle, properties, viewport, camera, transforms and list calls.

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

#include "component/RVX_Vivovoz.h"

namespace vivovoz {

RAVAZazidez::RAVAZazidez(platform::RenderSurface& surface) : surface_(surface) {
  FillMaterialTable();
}

RAVAZazidez::~RAVAZazidez() { surface_.DeleteContext(); }

void RAVAZazidez::MakeCurrent() {
  if (has_context_) surface_.MakeCurrent();
}

// Without a context no GL call is made: the original's calls went nowhere in that state.
#define RVX_REQUIRE_CONTEXT() \
  do {                        \
    if (!has_context_) return; \
  } while (0)

void RAVAZazidez::ApplyClearColour() {
  RVX_REQUIRE_CONTEXT();
  glClearColor(back_red_, back_green_, back_blue_, 1.0f);
}

void RAVAZazidez::SetBack_Red(float value) {
  back_red_ = value;
  ApplyClearColour();
  if (has_context_) glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void RAVAZazidez::SetBack_Green(float value) {
  back_green_ = value;
  ApplyClearColour();
  if (has_context_) glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void RAVAZazidez::SetBack_Blue(float value) {
  back_blue_ = value;
  ApplyClearColour();
  if (has_context_) glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void RAVAZazidez::SetSwapTheBuffer(bool) { SwapBuffer(); }

void RAVAZazidez::SetStart3D(bool value) {
  if (start3d_ || !value) return;
  start3d_ = true;

  platform::PixelFormatDescriptor& pfd = pixel_format_desc_;
  pfd = {};
  pfd.nSize = sizeof(platform::PixelFormatDescriptor);
  pfd.nVersion = 1;
  pfd.dwFlags = platform::PFD_DRAW_TO_WINDOW | platform::PFD_SUPPORT_OPENGL | platform::PFD_DOUBLEBUFFER;
  pfd.iPixelType = platform::PFD_TYPE_RGBA;
  pfd.cColorBits = 24;
  pfd.cDepthBits = 32;
  pfd.iLayerType = platform::PFD_MAIN_PLANE;
  // A failed context is not reported: Start3D reads True and drawing has no visible effect.
  has_context_ = surface_.CreateContext(pfd);
  // The light records and default colours are filled either way: the forms hand the defaults
  // to SetLight next, and its record 0 must hold them even where OpenGL is not there.
  InitialiseLights();
  if (!has_context_) return;
  surface_.Present();

  glEnable(GL_DEPTH_TEST);
  glEnable(GL_LIGHTING);
  glShadeModel(GL_SMOOTH);
  glPolygonMode(GL_FRONT, GL_FILL);
  glCullFace(GL_BACK);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CCW);
  ApplyClearColour();
}

void RAVAZazidez::SwapBuffer() {
  RVX_REQUIRE_CONTEXT();
  glFlush();
  surface_.Present();
}

void RAVAZazidez::ClearScene() {
  RVX_REQUIRE_CONTEXT();
  MakeCurrent();
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void RAVAZazidez::ResetModelView() {
  RVX_REQUIRE_CONTEXT();
  MakeCurrent();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

void RAVAZazidez::LoadPerspective() {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(65.0, static_cast<double>(aspect_), 1.0, kFarPlane);
}

void RAVAZazidez::SetViewport(int x, int y, int width, int height) {
  viewport_x_ = x;
  viewport_width_ = width;
  viewport_height_ = height;
  viewport_y_ = y;
  // The aspect is divided in floating point and kept as a float; a zero height (never passed
  // by the programs) keeps the previous aspect instead of dividing by zero.
  if (height != 0) aspect_ = static_cast<float>(static_cast<double>(width) / height);
  RVX_REQUIRE_CONTEXT();
  // Window pixels become device pixels so the picture fills a high-DPI window, counted from the
  // surface's own corner when it covers only part of the window area.
  const double ratio = surface_.DevicePixelRatio();
  int origin_x = 0, origin_y = 0;
  surface_.SurfaceOrigin(origin_x, origin_y);
  glViewport(static_cast<GLint>(std::lround(x * ratio)) - origin_x, static_cast<GLint>(std::lround(y * ratio)) - origin_y,
             static_cast<GLsizei>(std::lround(width * ratio)), static_cast<GLsizei>(std::lround(height * ratio)));
  LoadPerspective();
}

void RAVAZazidez::SetCamera(const TVertex& position, const TVertex& rotation) {
  RVX_REQUIRE_CONTEXT();
  LoadPerspective();
  glRotatef(rotation.X, 1, 0, 0);
  glRotatef(rotation.Y, 0, 1, 0);
  glRotatef(rotation.Z, 0, 0, 1);
  glTranslatef(position.X, position.Y, position.Z);
}

void RAVAZazidez::Translate(float x, float y, float z) {
  RVX_REQUIRE_CONTEXT();
  MakeCurrent();
  glTranslatef(x, y, z);
}

void RAVAZazidez::Rotate(float x, float y, float z, float angle) {
  RVX_REQUIRE_CONTEXT();
  MakeCurrent();
  glRotatef(angle, x, y, z);
}

#if defined(RVX_BUILD_WALKTHROUGH)
void RAVAZazidez::Scale(float x, float y, float z) {
  RVX_REQUIRE_CONTEXT();
  glScalef(x, y, z);
}
#endif

void RAVAZazidez::SetShading(bool smooth) {
  RVX_REQUIRE_CONTEXT();
  glShadeModel(smooth ? GL_SMOOTH : GL_FLAT);
}

void RAVAZazidez::DrawList(int list_number) {
  RVX_REQUIRE_CONTEXT();
  glCallList(static_cast<GLuint>(list_number));
}

}  // namespace vivovoz
