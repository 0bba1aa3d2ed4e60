#include "packaging/icons/icon_pictures.h"

#include <algorithm>
#include <cmath>

namespace icons {

namespace {

Rgb Mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
Rgb Scale(Rgb c, float k) { return {c.r * k, c.g * k, c.b * k}; }

bool InsideGateOpening(float u, float v) {
  const float half_width = 0.14f, spring = 0.52f;  // the arch springs from v = spring
  if (std::fabs(u - 0.5f) > half_width) return false;
  if (v >= spring) return v <= 0.8f;
  return std::hypot(u - 0.5f, v - spring) <= half_width;
}

}  // namespace

Rgb WalkthroughIconAt(float u, float v) {
  const Rgb night{0.04f, 0.05f, 0.16f}, dusk{0.13f, 0.17f, 0.36f};
  const Rgb stone{0.62f, 0.57f, 0.5f}, grass{0.25f, 0.5f, 0.2f}, path{0.7f, 0.6f, 0.43f};
  const Rgb wood{0.38f, 0.23f, 0.12f};

  if (v > 0.8f) {
    // The path widens from the gate towards the viewer.
    const float half = 0.14f + (v - 0.8f) * 1.1f;
    return std::fabs(u - 0.5f) < half ? path : grass;
  }
  if (InsideGateOpening(u, v)) {
    const bool plank_gap = std::fmod((u - 0.36f) * 25.0f, 1.0f) < 0.12f;
    return plank_gap ? Scale(wood, 0.6f) : wood;
  }
  const bool merlon = v >= 0.26f && v < 0.34f && static_cast<int>(std::floor(u * 7.0f)) % 2 == 0;
  if (v >= 0.34f || merlon) {
    // Courses of stone: a darker line of mortar between them, joints offset every other course.
    const float course = (v - 0.26f) / 0.08f;
    const int row = static_cast<int>(std::floor(course));
    const float along = u * 7.0f + (row % 2 ? 0.5f : 0.0f);
    const bool mortar = course - row < 0.12f || along - std::floor(along) < 0.06f;
    return mortar ? Scale(stone, 0.72f) : stone;
  }
  return Mix(night, dusk, std::clamp(v / 0.34f, 0.0f, 1.0f));
}

Rgb InventoryIconAt(float u, float v) {
  const Rgb sky{140 / 255.0f, 179 / 255.0f, 204 / 255.0f};
  const Rgb iron{0.45f, 0.46f, 0.5f}, chain{0.3f, 0.3f, 0.33f};
  const float cx = 0.58f, cy = 0.6f, radius = 0.24f;

  const float dx = u - cx, dy = v - cy, distance = std::hypot(dx, dy);
  if (distance <= radius) {
    // A lit sphere: light from the upper left.
    const float nx = dx / radius, ny = dy / radius, nz = std::sqrt(std::max(0.0f, 1 - nx * nx - ny * ny));
    const float light = std::max(0.0f, (-0.5f * nx - 0.6f * ny + 0.62f * nz));
    const float highlight = std::pow(light, 24.0f);
    return Mix(Scale(iron, 0.35f + 0.75f * light), Rgb{1, 1, 1}, highlight);
  }
  // Eight spikes: triangles standing on the ball, narrowing to a point.
  const float angle = std::atan2(dy, dx);
  const float step = 3.14159265f / 4.0f;
  const float nearest = std::round(angle / step) * step;
  const float off_axis = std::fabs(std::sin(angle - nearest)) * distance;
  const float reach = (distance - radius) / 0.12f;
  if (reach < 1.0f && off_axis < 0.05f * (1.0f - reach)) return Scale(iron, 0.8f);
  // The chain: rings along the line from the ball to the top-left corner.
  for (int link = 0; link < 3; ++link) {
    const float lx = cx - 0.29f - 0.13f * link, ly = cy - 0.29f - 0.13f * link;
    const float ring = std::hypot((u - lx) * 1.4f, (v - ly) * 1.4f);
    if (std::fabs(ring - 0.075f) < 0.022f) return chain;
  }
  return sky;
}

Rgb ViewerIconAt(float u, float v) {
  const Rgb slate{0.2f, 0.23f, 0.27f}, frame{0.85f, 0.78f, 0.35f};
  const Rgb silver{0.75f, 0.75f, 0.77f};
  // A cube seen from above a corner: a hexagon of three faces, the top one lit most.
  const float cx = 0.5f, cy = 0.52f, size = 0.3f, tan30 = 0.57735f, cos30 = 0.86603f;
  const float dx = u - cx, dy = v - cy;
  if (std::fabs(dx) <= size * cos30 && std::fabs(dy) + std::fabs(dx) * tan30 <= size) {
    if (dy < -std::fabs(dx) * tan30) return silver;
    return Scale(silver, dx < 0 ? 0.72f : 0.45f);
  }
  // The bounding box's corners: short strokes at each corner of a square around the cube.
  const float lo = 0.12f, hi = 0.88f, arm = 0.14f, thick = 0.035f;
  const bool near_x = std::fabs(u - lo) < thick || std::fabs(u - hi) < thick;
  const bool near_y = std::fabs(v - lo) < thick || std::fabs(v - hi) < thick;
  const bool x_arm = std::min(std::fabs(u - lo), std::fabs(u - hi)) < arm;
  const bool y_arm = std::min(std::fabs(v - lo), std::fabs(v - hi)) < arm;
  const bool inside = u > lo - thick && u < hi + thick && v > lo - thick && v < hi + thick;
  if (inside && ((near_x && y_arm) || (near_y && x_arm))) return frame;
  return slate;
}

std::vector<uint8_t> RenderIcon(Rgb (*picture)(float u, float v), int size) {
  constexpr int kSamples = 4;
  std::vector<uint8_t> rgb;
  rgb.reserve(static_cast<size_t>(size) * size * 3);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      Rgb sum{0, 0, 0};
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
          const Rgb c = picture((x + (sx + 0.5f) / kSamples) / size, (y + (sy + 0.5f) / kSamples) / size);
          sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
        }
      for (float channel : {sum.r, sum.g, sum.b})
        rgb.push_back(static_cast<uint8_t>(std::lround(std::clamp(channel / (kSamples * kSamples), 0.0f, 1.0f) * 255)));
    }
  return rgb;
}

}  // namespace icons
