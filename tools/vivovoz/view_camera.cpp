#include "tools/vivovoz/view_camera.h"

#include <algorithm>
#include <cmath>

namespace vivovoz::view {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kRadians = kPi / 180.0f;
constexpr float kFrameMargin = 1.1f;

// The rotation SetCamera applies is Rx(pitch) * Ry(yaw); its transpose turns a direction of the
// eye's space into the scene's.
TVertex EyeToScene(float yaw, float pitch, float x, float y, float z) {
  const float cy = std::cos(yaw * kRadians), sy = std::sin(yaw * kRadians);
  const float cp = std::cos(pitch * kRadians), sp = std::sin(pitch * kRadians);
  // Rx(pitch)^T * (x, y, z)
  const float ax = x, ay = cp * y + sp * z, az = -sp * y + cp * z;
  // Ry(yaw)^T * a
  return {cy * ax - sy * az, ay, sy * ax + cy * az};
}

}  // namespace

ModelPlacement PlacementFor(const tool::ModelBounds& bounds) {
  const TVertex& centre = bounds.centre;
  ModelPlacement placement{{-centre.X, -centre.Y, -centre.Z}, 1.0f};
  if (bounds.radius > 0 && std::isfinite(bounds.radius)) placement.scale = kFramedRadius / bounds.radius;
  return placement;
}

void OrbitCamera::Frame(float aspect) {
  target = {};
  yaw = 30;
  pitch = 20;
  // The sphere fits when its radius subtends at most half the narrower field of view.
  const float half_vertical = kFieldOfViewDegrees / 2 * kRadians;
  const float half_horizontal = std::atan(std::tan(half_vertical) * (aspect > 0 ? aspect : 1.0f));
  const float half = std::min(half_vertical, half_horizontal);
  distance = std::clamp(kFrameMargin * kFramedRadius / std::sin(half), kNearestDistance, kFarthestDistance);
}

void OrbitCamera::Orbit(float yaw_degrees, float pitch_degrees) {
  yaw = std::fmod(yaw + yaw_degrees, 360.0f);
  pitch = std::clamp(pitch + pitch_degrees, -kPitchLimit, kPitchLimit);
}

void OrbitCamera::Pan(float dx, float dy, int viewport_height) {
  if (viewport_height <= 0) return;
  const float units_per_pixel =
      2 * distance * std::tan(kFieldOfViewDegrees / 2 * kRadians) / static_cast<float>(viewport_height);
  const TVertex right = EyeToScene(yaw, pitch, 1, 0, 0);
  const TVertex up = EyeToScene(yaw, pitch, 0, 1, 0);
  // The scene follows the pointer, so the target moves the other way.
  target.X -= (right.X * dx + up.X * dy) * units_per_pixel;
  target.Y -= (right.Y * dx + up.Y * dy) * units_per_pixel;
  target.Z -= (right.Z * dx + up.Z * dy) * units_per_pixel;
}

void OrbitCamera::Zoom(float steps) {
  distance = std::clamp(distance * std::pow(0.9f, steps), kNearestDistance, kFarthestDistance);
}

TVertex OrbitCamera::Eye() const {
  // The eye looks along -Z of its own space, so it stands at +Z from the target.
  const TVertex back = EyeToScene(yaw, pitch, 0, 0, 1);
  return {target.X + back.X * distance, target.Y + back.Y * distance, target.Z + back.Z * distance};
}

CameraPose OrbitCamera::Pose() const {
  const TVertex eye = Eye();
  return {{-eye.X, -eye.Y, -eye.Z}, {pitch, yaw, 0}};
}

}  // namespace vivovoz::view
