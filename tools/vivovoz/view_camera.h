#pragma once
// The camera of `vivovoz view`, without any window: framing a model on its bounding box, and
// orbiting, panning and zooming around it.
//
// The viewer draws a model moved and scaled so that its bounding box is centred on the origin
// and its bounding sphere has the radius kFramedRadius (ModelPlacement), whatever its size in
// the file: the component's projection has a fixed near plane (1) and far plane (200 or 500),
// and a model a hundredth or a thousand units across would otherwise fall outside them. The
// camera then orbits a target point at a distance, turned by a heading (yaw, about Y) and a
// pitch (about X), and is handed to the component's SetCamera as a position and rotation.

#include "component/vivovoz_types.h"
#include "tools/vivovoz/model_bounds.h"

namespace vivovoz::view {

/// Vertical field of view of the component's projection, in degrees.
inline constexpr float kFieldOfViewDegrees = 65.0f;
/// Radius of the bounding sphere of every model as the viewer draws it.
inline constexpr float kFramedRadius = 10.0f;
/// Camera distances zooming may reach: outside the model's sphere up to well inside the
/// nearest far plane (200).
inline constexpr float kNearestDistance = 2.0f;
inline constexpr float kFarthestDistance = 150.0f;
/// Pitch limit in degrees: the camera never looks straight down or up.
inline constexpr float kPitchLimit = 89.0f;

/// How the model is placed before drawing: translate by `offset`, then scale by `scale` (the
/// model-view transform is Scale(scale) * Translate(offset)).
struct ModelPlacement {
  TVertex offset;
  float scale = 1.0f;
};

/// The placement that centres `bounds` on the origin with a bounding sphere of kFramedRadius.
/// A model that is a single point is only centred (scale 1).
ModelPlacement PlacementFor(const tool::ModelBounds& bounds);

/// What SetCamera takes: the translation (the negated eye position) and the rotation angles.
struct CameraPose {
  TVertex position, rotation;
};

class OrbitCamera {
 public:
  /// The framed view (as Home gives it): target at the origin, heading 30 degrees, pitch 20,
  /// at the distance from which the whole sphere of kFramedRadius fits the viewport of
  /// `aspect` (width / height), with a little margin.
  void Frame(float aspect);

  /// Turns by `yaw_degrees` about the vertical axis through the target and by `pitch_degrees`
  /// up or down (positive: the camera moves up and looks down more), pitch held within
  /// +-kPitchLimit.
  void Orbit(float yaw_degrees, float pitch_degrees);
  /// Moves target and camera together by (dx, dy) viewport pixels (right and up on screen), so
  /// that a point at the target's depth follows the pointer; `viewport_height` in pixels.
  void Pan(float dx, float dy, int viewport_height);
  /// Brings the camera nearer by `steps` (negative: farther), 10% of the distance per step,
  /// within kNearestDistance to kFarthestDistance.
  void Zoom(float steps);

  /// The pose for SetCamera.
  CameraPose Pose() const;
  /// Where the eye stands.
  TVertex Eye() const;

  TVertex target;
  float yaw = 0, pitch = 0, distance = 0;
};

}  // namespace vivovoz::view
