#pragma once
// The body both component builds share in `vivovoz view`; included once by each build's
// renderer file, after RVX_Vivovoz.h has been included with that build's definition.

#include <GL/gl.h>

#include "tools/vivovoz/view_renderer.h"

namespace vivovoz::view {

inline constexpr float kBackground[3] = {0.3f, 0.3f, 0.35f};
// Light 0 stands in the direction the walk-through's light shines from, ten framed radii away.
inline const TVector4 kViewerLight{{-57.0f, 57.0f, 51.0f, 1.0f}};

// BuildTraits supplies its build of the component as Component, and for it
// Load(rvx, file, model, list, double_sided) and Texture(rvx, file, enable).
template <class BuildTraits>
class ComponentRenderer final : public ModelRenderer {
 public:
  explicit ComponentRenderer(platform::RenderSurface& surface) : rvx_(surface) {
    // A grey background, so that dark materials ("Ebony") stand out as well as bright ones.
    rvx_.SetBack_Red(kBackground[0]);
    rvx_.SetBack_Green(kBackground[1]);
    rvx_.SetBack_Blue(kBackground[2]);
  }

  void Start(int width, int height) override {
    rvx_.SetStart3D(true);
    SetViewport(width, height);
    rvx_.SetLight(true, kViewerLight, rvx_.DefaultAmbient, rvx_.DefaultDiffuse, rvx_.DefaultSpecular);
    // The model is scaled to its framed size; keep the loaders' unit normals unit under it so
    // that it is lit as the programs light it.
    glEnable(GL_NORMALIZE);
  }

  void SetViewport(int width, int height) override { rvx_.SetViewport(0, 0, width, height > 0 ? height : 1); }

  void Load(const std::string& file, const ViewedModel& model, bool double_sided) override {
    // Two lists in turn: the one on screen stays whole while the other one is compiled.
    const int spare = shown_list_ == kFirstList ? kFirstList + 1 : kFirstList;
    rvx_.ResetModelView();  // makes the context current for the loader; Draw sets it up anyway
    BuildTraits::Load(rvx_, file, model, spare, double_sided);
    shown_list_ = spare;
  }

  void PictureReloaded() override { rvx_.ResendPictures(); }

  void Draw(const FrameSettings& settings) override {
    rvx_.SetCamera(settings.camera.position, settings.camera.rotation);
    rvx_.SetShading(settings.smooth);
    rvx_.ClearScene();
    rvx_.ResetModelView();
    if (shown_list_ != 0) {
      const ModelPlacement& p = settings.placement;
      glScalef(p.scale, p.scale, p.scale);
      rvx_.Translate(p.offset.X, p.offset.Y, p.offset.Z);
      rvx_.SetMaterial(settings.material);
      if (!settings.texture.empty()) BuildTraits::Texture(rvx_, settings.texture, true);
      rvx_.DrawList(shown_list_);
      if (!settings.texture.empty()) BuildTraits::Texture(rvx_, settings.texture, false);
    }
    rvx_.SwapBuffer();
  }

  std::vector<std::string> MaterialNames() const override {
    std::vector<std::string> names;
    for (const auto& material : rvx_.Materials()) names.push_back(material.MaterialName);
    return names;
  }

 private:
  static constexpr int kFirstList = 1;
  typename BuildTraits::Component rvx_;
  int shown_list_ = 0;  // 0 until a model loaded
};

}  // namespace vivovoz::view
