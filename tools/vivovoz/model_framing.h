#pragma once
// Framing one model in a square picture: the camera looks at the model's bounding box from the
// front, a little from the left and above, with the whole box in view, whatever the model's size
// and place. Used by `vivovoz render model` with either build of the component.
//
// The scene is moved and scaled behind the camera so that the model's bounding sphere becomes a
// sphere of kFramedRadius about the origin; the camera then comes as close as the box's corners
// allow, never so close that the sphere reaches the near plane (and never beyond the far plane
// of either build), whatever the model's size.

#include <GL/gl.h>

#include "component/vivovoz_types.h"
#include "tools/vivovoz/model_bounds.h"

namespace vivovoz::tool {

/// Radius of the framed model in the scene.
inline constexpr float kFramedRadius = 2;

/// The camera for a framed model, as SetCamera takes it (the eye sits at -position): as close
/// as the box's corners allow, all of them in view.
TVertex FramedCameraPosition(const ModelBounds& bounds);
TVertex FramedCameraRotation();

/// The factor that brings a model of `bounds`, drawn `model_scale` times its size, to
/// kFramedRadius.
float FramingScale(const ModelBounds& bounds, float model_scale);

/// Sets the component up for a framed square picture of `size` pixels, as the programs' show
/// handlers do (Start3D, viewport, camera, light 0 at `light_position` in the component's default
/// colours), with the framing of `bounds` for a model the program draws `model_scale` times its
/// size. The framing goes into the projection matrix, behind the camera: lighting works in the
/// model-view matrix's coordinates and so stays exactly as in the program.
template <class View>
void StartFramedView(View& rvx, int size, const TVector4& light_position, const ModelBounds& bounds,
                     float model_scale) {
  rvx.SetStart3D(true);
  rvx.SetViewport(0, 0, size, size);
  rvx.SetCamera(FramedCameraPosition(bounds), FramedCameraRotation());
  const float scale = FramingScale(bounds, model_scale);
  glScalef(scale, scale, scale);
  glTranslatef(-model_scale * bounds.centre.X, -model_scale * bounds.centre.Y, -model_scale * bounds.centre.Z);
  rvx.SetLight(true, light_position, rvx.DefaultAmbient, rvx.DefaultDiffuse, rvx.DefaultSpecular);
}

/// Draws display list `list` in material "Silver", scaled by `model_scale` in the model-view
/// matrix as the program scales it, into a cleared frame.
template <class View>
void DrawFramed(View& rvx, int list, float model_scale) {
  rvx.ClearScene();
  rvx.ResetModelView();
  glScalef(model_scale, model_scale, model_scale);
  rvx.SetMaterial("Silver");
  rvx.DrawList(list);
  rvx.SwapBuffer();
}

}  // namespace vivovoz::tool
