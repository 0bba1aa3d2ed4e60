// A .geo model drawn through the walk-through's build of the component.

#include "component/RVX_Vivovoz.h"
#include "platform/egl_surface.h"
#include "tools/vivovoz/model_pictures.h"
#include "walkthrough/courtyard_view.h"

namespace vivovoz::tool {

namespace {

// The courtyard frame draws every model twice its size (which also halves the length of its
// normals, and so the light's diffuse and specular share, as in the program).
constexpr float kCourtyardScale = 2;

}  // namespace

std::vector<uint8_t> DrawGeoModelPicture(const std::string& file, bool double_sided, int size,
                                         const ModelBounds& bounds) {
  platform::EglSurface surface(size, size);
  RAVAZazidez rvx(surface);
  rvx.SetBack_Red(kModelBackground[0]);
  rvx.SetBack_Green(kModelBackground[1]);
  rvx.SetBack_Blue(kModelBackground[2]);
  StartFramedView(rvx, size, walkthrough::kLightPosition, bounds, kCourtyardScale);
  if (!surface.HasContext()) return {};
  constexpr int kList = 1;
  rvx.LoadGeo(file, kList, double_sided);
  DrawFramed(rvx, kList, kCourtyardScale);
  return surface.ReadPixelsRGB();
}

}  // namespace vivovoz::tool
