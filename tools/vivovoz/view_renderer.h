#pragma once
// Drawing one model for `vivovoz view` through the 3D view component, with the programs' own
// loaders, materials and light colours: .geo and .obj through the walk-through's build of the
// component (an .obj as the .geo file `vivovoz convert` makes of it), .raw through the
// inventory's. No window here: the renderer draws on any platform::RenderSurface (a Qt view in
// the viewer, an EGL pbuffer in the tests).

#include <memory>
#include <string>
#include <vector>

#include "platform/render_surface.h"
#include "tools/vivovoz/view_camera.h"
#include "tools/vivovoz/view_model.h"

namespace vivovoz::view {

/// Everything one frame depends on besides the model.
struct FrameSettings {
  ModelPlacement placement;
  CameraPose camera;
  std::string material = "Silver";  // a name of the component's table
  std::string texture;              // picture file for the build's plain texture slot; "" none
  bool smooth = false;              // the component's shading switch
};

class ModelRenderer {
 public:
  virtual ~ModelRenderer() = default;

  /// Starts 3D on the surface (the rendering context is made), sets the viewport and switches
  /// light 0 on in the build's default colours at a fixed place above, left of and in front of
  /// the framed model. Call once, when the surface can take a context.
  virtual void Start(int width, int height) = 0;
  /// The viewport and projection for a surface of width x height window pixels (the surface's
  /// device pixel ratio turns them into device pixels, as in the programs).
  virtual void SetViewport(int width, int height) = 0;
  /// Compiles `model`, read from `file` by ReadViewedModel, into a display list with the
  /// build's loader and shows it from the next frame on. The list shown before is kept until
  /// then, so a load that fails half-way (the loader throws platform::Exception) leaves the last
  /// good model on screen.
  virtual void Load(const std::string& file, const ViewedModel& model, bool double_sided) = 0;
  /// The texture picture was read again into the bitmap library's record (ReloadBMP): the next
  /// frame sends it anew.
  virtual void PictureReloaded() = 0;
  /// Clears the frame and draws the shown model (if any), then presents the frame.
  virtual void Draw(const FrameSettings& settings) = 0;
  /// The names of the build's material table, in table order.
  virtual std::vector<std::string> MaterialNames() const = 0;
};

/// The renderer for .geo and .obj models (walk-through build), drawing on `surface`, which
/// must outlive it.
std::unique_ptr<ModelRenderer> MakeGeoRenderer(platform::RenderSurface& surface);
/// The renderer for .raw models (inventory build), drawing on `surface`.
std::unique_ptr<ModelRenderer> MakeRawRenderer(platform::RenderSurface& surface);
/// The renderer for `format`.
std::unique_ptr<ModelRenderer> MakeRenderer(convert::ModelFormat format, platform::RenderSurface& surface);

/// The material names of the build that draws `format`, without any OpenGL.
std::vector<std::string> MaterialNamesFor(convert::ModelFormat format);

}  // namespace vivovoz::view
