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
// Room around the model, as a share of the picture's half width.
constexpr double kMargin = 1.08;
// The nearest the eye comes to the bounding sphere: the near plane (1) and a little.
constexpr double kNearestGap = 1.1;

struct Vector {
  double x, y, z;
  double Dot(const Vector& o) const { return x * o.x + y * o.y + z * o.z; }
};

// The view's directions in the scene: where it looks, its right and its up.
struct ViewBasis {
  Vector forward, right, up;
};

ViewBasis FramedViewBasis() {
  const double a = kPitchDegrees * std::numbers::pi / 180, b = kYawDegrees * std::numbers::pi / 180;
  return {{std::cos(a) * std::sin(b), -std::sin(a), -std::cos(a) * std::cos(b)},
          {std::cos(b), 0, std::sin(b)},
          {std::sin(a) * std::sin(b), std::cos(a), -std::sin(a) * std::cos(b)}};
}

}  // namespace

float FramingScale(const ModelBounds& bounds, float model_scale) {
  const float radius = bounds.radius * model_scale;
  return radius > 0 ? kFramedRadius / radius : 1;
}

TVertex FramedCameraRotation() {
  return {static_cast<float>(kPitchDegrees), static_cast<float>(kYawDegrees), 0};
}

TVertex FramedCameraPosition(const ModelBounds& bounds) {
  const ViewBasis view = FramedViewBasis();
  const double scale = bounds.radius > 0 ? kFramedRadius / bounds.radius : 1;
  const double fit = std::tan(kHalfFieldOfView) / kMargin;
  // Each corner of the scaled box, centred on the origin, must lie inside the view's cone.
  double distance = kFramedRadius + kNearestGap;
  for (int corner = 0; corner < 8; ++corner) {
    const Vector p{(corner & 1 ? 1 : -1) * bounds.half_size.X * scale, (corner & 2 ? 1 : -1) * bounds.half_size.Y * scale,
                   (corner & 4 ? 1 : -1) * bounds.half_size.Z * scale};
    const double across = std::max(std::abs(p.Dot(view.right)), std::abs(p.Dot(view.up)));
    distance = std::max(distance, across / fit - p.Dot(view.forward));
  }
  // The eye stands `distance` back from the origin against the view's direction.
  return {static_cast<float>(distance * view.forward.x), static_cast<float>(distance * view.forward.y),
          static_cast<float>(distance * view.forward.z)};
}

}  // namespace vivovoz::tool
