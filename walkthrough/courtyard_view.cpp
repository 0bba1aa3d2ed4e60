/*
 * Gives the component the settings a frame relies on but never sets itself: viewport, camera,
 * light, shading and the compiled display lists.
 */
#include "walkthrough/courtyard_view.h"

#include "walkthrough/courtyard_models.h"

namespace walkthrough {

void ShowCourtyard(vivovoz::RAVAZazidez& rvx, const WalkState& state, int width, int height) {
  rvx.SetStart3D(true);
  rvx.SetViewport(0, 0, width, height);
  rvx.SetCamera(state.CameraPosition, state.CameraRotation);
  rvx.SetLight(true, kLightPosition, rvx.DefaultAmbient, rvx.DefaultDiffuse, rvx.DefaultSpecular);
  rvx.SetShading(false);
  LoadCourtyardModels(rvx);
}

}  // namespace walkthrough
