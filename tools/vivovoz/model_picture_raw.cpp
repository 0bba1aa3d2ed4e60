// A .raw model drawn through the inventory's build of the component.

#include "component/RVX_Vivovoz.h"
#include "inventory/item_view.h"
#include "platform/egl_surface.h"
#include "tools/vivovoz/model_pictures.h"

namespace vivovoz::tool {

std::vector<uint8_t> DrawRawModelPicture(const std::string& file, int size, const ModelBounds& bounds) {
  platform::EglSurface surface(size, size);
  RAVAZazidez rvx(surface);
  rvx.SetBack_Red(kModelBackground[0]);
  rvx.SetBack_Green(kModelBackground[1]);
  rvx.SetBack_Blue(kModelBackground[2]);
  // The scale 1 here must match the one given to DrawFramed, since the framing divides by the
  // radius as drawn: a bounding radius of 4 gives a factor of 2 / 4 = 0.5.
  StartFramedView(rvx, size, inventory::kItemLightPosition, bounds, 1);
  if (!surface.HasContext()) return {};
  constexpr int kList = 1;
  rvx.LoadRaw(file, kList);
  DrawFramed(rvx, kList, 1);
  return surface.ReadPixelsRGB();
}

}  // namespace vivovoz::tool
