#pragma once
// Preparing the component for the courtyard when the main window is first shown, shared by the
// program and the headless renderer.

#include "component/RVX_Vivovoz.h"
#include "walkthrough/walk_controls.h"

namespace walkthrough {

/// Light 0's position in the scene.
constexpr vivovoz::TVector4 kLightPosition{{-730, 730, 650, 1}};

/// Starts 3D, sets the viewport to (0, 0, width, height) — the window's outer size — hands over
/// the camera, switches light 0 on in the component's default colours, selects flat shading and
/// loads the 23 models. A model that fails to load raises its error and the later ones are not
/// loaded; everything before it has been done.
void ShowCourtyard(vivovoz::RAVAZazidez& rvx, const WalkState& state, int width, int height);

}  // namespace walkthrough
