// `vivovoz view` for .raw models: the inventory's build of the component.

#include "component/RVX_Vivovoz.h"
#include "tools/vivovoz/view_renderer_impl.h"

namespace vivovoz::view {
namespace {

struct RawBuild {
  using Component = RAVAZazidez;
  static void Load(RAVAZazidez& rvx, const std::string& file, const ViewedModel&, int list, bool) {
    rvx.LoadRaw(file, list);
  }
  static void Texture(RAVAZazidez& rvx, const std::string& file, bool enable) { rvx.UseTexture(file, enable); }
};

}  // namespace

std::unique_ptr<ModelRenderer> MakeRawRenderer(platform::RenderSurface& surface) {
  return std::make_unique<ComponentRenderer<RawBuild>>(surface);
}

std::vector<std::string> MaterialNamesFor(convert::ModelFormat format) {
  // The component fills its table when it is made; nothing touches the surface before Start.
  struct NoSurface final : platform::RenderSurface {
    bool CreateContext(platform::PixelFormatDescriptor&) override { return false; }
    void MakeCurrent() override {}
    void Present() override {}
    void DeleteContext() override {}
    double DevicePixelRatio() const override { return 1.0; }
  } nowhere;
  return MakeRenderer(format, nowhere)->MaterialNames();
}

std::unique_ptr<ModelRenderer> MakeRenderer(convert::ModelFormat format, platform::RenderSurface& surface) {
  return format == convert::ModelFormat::kRaw ? MakeRawRenderer(surface) : MakeGeoRenderer(surface);
}

}  // namespace vivovoz::view
