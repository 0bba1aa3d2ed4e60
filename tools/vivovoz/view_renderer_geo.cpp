// `vivovoz view` for .geo and .obj models: the walk-through's build of the component.

#include <unistd.h>

#include <filesystem>

#include "component/RVX_Vivovoz.h"
#include "platform/atomic_file.h"
#include "platform/exception.h"
#include "tools/vivovoz/view_renderer_impl.h"

namespace vivovoz::view {
namespace {

// An .obj model is loaded as the .geo text the converter made of it, from a file of its own.
void LoadConvertedObj(RAVAZazidez& rvx, const std::string& file, const std::string& geo_text, int list) {
  const std::filesystem::path temporary =
      std::filesystem::temp_directory_path() / ("vivovoz-view-" + std::to_string(getpid()) + ".geo");
  if (const int error = platform::WriteFileAtomically(temporary.string(), geo_text))
    throw platform::Exception("cannot write the converted model to " + temporary.string() + ": " +
                                  platform::WriteErrorText(error),
                              file);
  try {
    rvx.LoadGeo(temporary.string(), list, false);
  } catch (...) {
    std::filesystem::remove(temporary);
    throw;
  }
  std::filesystem::remove(temporary);
}

struct GeoBuild {
  using Component = RAVAZazidez;
  static void Load(RAVAZazidez& rvx, const std::string& file, const ViewedModel& model, int list, bool double_sided) {
    if (model.format == convert::ModelFormat::kObj) {
      LoadConvertedObj(rvx, file, model.geo_text, list);
      return;
    }
    rvx.LoadGeo(file, list, double_sided);
  }
  static void Texture(RAVAZazidez& rvx, const std::string& file, bool enable) { rvx.UseTexture1(file, enable); }
};

}  // namespace

std::unique_ptr<ModelRenderer> MakeGeoRenderer(platform::RenderSurface& surface) {
  return std::make_unique<ComponentRenderer<GeoBuild>>(surface);
}

}  // namespace vivovoz::view
