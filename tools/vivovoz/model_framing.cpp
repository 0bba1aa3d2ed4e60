#include "tools/vivovoz/model_framing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vivovoz::tool {

namespace {

// Half the vertical field of view of both builds' perspective (65 degrees).
constexpr double kHalfFieldOfView = 32.5 * std::numbers::pi / 180;
// The view looks down by kPitch and is turned by kYaw, so the eye stands in front, to the left
// and above: where both programs' lights come from.
constexpr double kPitchDegrees = 25;
constexpr double kYawDegrees = 30;
// Room around the bounding sphere, as a share of its radius.
constexpr double kMargin = 1.04;

}  // namespace

ModelBounds BoundsOfFaces(const convert::Mesh& mesh) {
  TVertex low{mesh.positions[mesh.corners.front()]}, high = low;
  for (uint32_t corner : mesh.corners) {
    const TVertex& p = mesh.positions[corner];
    low = {std::min(low.X, p.X), std::min(low.Y, p.Y), std::min(low.Z, p.Z)};
    high = {std::max(high.X, p.X), std::max(high.Y, p.Y), std::max(high.Z, p.Z)};
  }
  const double dx = double{high.X} - low.X, dy = double{high.Y} - low.Y, dz = double{high.Z} - low.Z;
  return {{static_cast<float>((double{low.X} + high.X) / 2), static_cast<float>((double{low.Y} + high.Y) / 2),
           static_cast<float>((double{low.Z} + high.Z) / 2)},
          static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz) / 2)};
}

float FramingScale(const ModelBounds& bounds, float model_scale) {
  const float radius = bounds.radius * model_scale;
  return radius > 0 ? kFramedRadius / radius : 1;
}

TVertex FramedCameraRotation() {
  return {static_cast<float>(kPitchDegrees), static_cast<float>(kYawDegrees), 0};
}

TVertex FramedCameraPosition() {
  // The eye, seen from the origin, lies against the viewing direction of the rotation above.
  const double distance = kFramedRadius / std::sin(kHalfFieldOfView) * kMargin;
  const double pitch = kPitchDegrees * std::numbers::pi / 180, yaw = kYawDegrees * std::numbers::pi / 180;
  const double eye_x = -std::cos(pitch) * std::sin(yaw) * distance;
  const double eye_y = std::sin(pitch) * distance;
  const double eye_z = std::cos(pitch) * std::cos(yaw) * distance;
  return {static_cast<float>(-eye_x), static_cast<float>(-eye_y), static_cast<float>(-eye_z)};
}

}  // namespace vivovoz::tool
