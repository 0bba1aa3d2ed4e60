// RAVAZazidez: the eight light records and light 0.

#include <GL/gl.h>

#include "component/RVX_Vivovoz.h"

namespace vivovoz {

namespace {
#if defined(RVX_BUILD_WALKTHROUGH)
constexpr float kDefaultAmbient = 0.8f;
#else
constexpr float kDefaultAmbient = 0.5f;
#endif
}  // namespace

// Fills the records in memory without any GL call, so it works with no context. The three defaults
// are taken from record 0 and must follow the loop.
void RAVAZazidez::InitialiseLights() {
  for (int i = 0; i < 8; ++i) {
    TLightRecord& light = lights_[static_cast<size_t>(i)];
    light.Number = i;
    light.Enabled = false;
    light.Position = {{0, 0, 0, 1}};
    light.Ambient = {{kDefaultAmbient, kDefaultAmbient, kDefaultAmbient, 1.0f}};
    light.Diffuse = {{0.8f, 0.8f, 0.8f, 1.0f}};
    light.Specular = {{1, 1, 1, 1}};
  }
  DefaultAmbient = lights_[0].Ambient;
  DefaultDiffuse = lights_[0].Diffuse;
  DefaultSpecular = lights_[0].Specular;
}

// Stores the values in record 0 before the context check, so they are kept even when GL can't be
// called. When disabling, the colours and position are stored but not sent to GL.
void RAVAZazidez::SetLight(bool enabled, const TVector4& position, const TVector4& ambient,
                           const TVector4& diffuse, const TVector4& specular) {
  MakeCurrent();
  TLightRecord& light = lights_[0];
  light.Ambient = ambient;
  light.Diffuse = diffuse;
  light.Specular = specular;
  light.Enabled = enabled;
  light.Position = position;
  if (!has_context_) return;
  if (enabled) {
    // GL transforms a light position by the current model-view matrix, so the identity makes
    // position count in eye coordinates. The caller's model-view transform is lost.
    ResetModelView();
    glLightfv(GL_LIGHT0, GL_AMBIENT, ambient.data());
    glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse.data());
    glLightfv(GL_LIGHT0, GL_SPECULAR, specular.data());
    glLightfv(GL_LIGHT0, GL_POSITION, position.data());
    glEnable(GL_LIGHT0);
  } else {
    glDisable(GL_LIGHT0);
  }
}

}  // namespace vivovoz
