#pragma once
// Walking through the courtyard with the keyboard: the arrow keys walk and turn, F3/F4 change
// the eye height, F1/F2 open and close both gates.

#include "component/vivovoz_types.h"

namespace walkthrough {

/// The view state the keys change. CameraPosition is the negated eye position (world units);
/// CameraRotation.Y is the heading in degrees (0..360, both ends reachable); ViewPoint.Y is the
/// walking height copied into CameraPosition.Y; GateAngle is kept within 0..90 degrees.
struct WalkState {
  vivovoz::TVertex CameraPosition;
  vivovoz::TVertex CameraRotation;
  vivovoz::TVertex ViewPoint;
  float GateAngle = 0;
};

/// The state the main window starts with when it is first shown.
WalkState StartWalkState();

/// Applies one key-down (virtual-key code; auto-repeats count as key-downs) to the state:
/// gate, height, heading with its wrap, a step along or against the heading, height copy and
/// gate clamp, in that order. Unbound keys still run the wrap, copy and clamp. Computed in
/// extended precision, stored as float. The caller hands the camera to the component after it.
void ApplyWalkKey(WalkState& state, int virtual_key);

}  // namespace walkthrough
