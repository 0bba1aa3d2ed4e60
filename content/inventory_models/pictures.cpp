#include "content/inventory_models/pictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/inventory_models/mesh.h"

namespace inventory_content {

namespace {

constexpr int kSize = 128;

double Smooth(double t) { return t * t * (3 - 2 * t); }

// Value noise on a lattice of `cells` x `cells` that wraps round, so the picture tiles.
double TiledNoise(double x, double y, int cells, int seed) {
  const double fx = x * cells / kSize, fy = y * cells / kSize;
  const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  const double tx = Smooth(fx - x0), ty = Smooth(fy - y0);
  auto at = [&](int i, int j) { return HashUnit(((i % cells) + cells) % cells + seed * 1000, ((j % cells) + cells) % cells); };
  const double top = at(x0, y0) * (1 - tx) + at(x0 + 1, y0) * tx;
  const double bottom = at(x0, y0 + 1) * (1 - tx) + at(x0 + 1, y0 + 1) * tx;
  return top * (1 - ty) + bottom * ty;
}

// Several octaves of tiled noise, in [0, 1).
double Fractal(double x, double y, int cells, int octaves, int seed) {
  double sum = 0, weight = 1, total = 0;
  for (int o = 0; o < octaves; ++o) {
    sum += weight * TiledNoise(x, y, cells << o, seed + o);
    total += weight;
    weight *= 0.5;
  }
  return sum / total;
}

uint8_t Byte(double v) { return static_cast<uint8_t>(std::clamp(v, 0.0, 255.0) + 0.5); }

Rgb Mix(const Rgb& a, const Rgb& b, double t) {
  return {Byte(a.r + (b.r - a.r) * t), Byte(a.g + (b.g - a.g) * t), Byte(a.b + (b.b - a.b) * t)};
}

template <class Shade>
Picture Paint(Shade shade) {
  Picture picture(kSize, kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) picture.at(x, y) = shade(x, y);
  return picture;
}

}  // namespace

Picture CandleWax() {
  return Paint([](int x, int y) {
    // Runs: noise that changes fast across and slowly down the picture.
    const double runs = TiledNoise(x, y * 0.125, 32, 1);
    const double grain = Fractal(x, y, 16, 3, 2);
    const double light = 0.82 + 0.12 * runs + 0.08 * grain;
    return Rgb{Byte(250 * light), Byte(222 * light), Byte(160 * light)};
  });
}

Picture Grass() {
  return Paint([](int x, int y) {
    const double clumps = Fractal(x, y, 8, 3, 10);
    const double blades = TiledNoise(x, y * 0.25, 64, 20);  // thin, upright strokes
    const double speck = HashUnit(x + 500, y);
    const double v = 0.45 * clumps + 0.4 * blades + 0.15 * speck;
    return Mix(Rgb{28, 72, 18}, Rgb{120, 190, 60}, v);
  });
}

Picture WhiteMarble() {
  return Paint([](int x, int y) {
    const double turbulence = Fractal(x, y, 4, 4, 30);
    const double phase = 2 * std::numbers::pi * (3.0 * (x + y) / kSize) + 6.0 * turbulence;
    const double vein = std::pow(1.0 - std::abs(std::sin(phase)), 6.0);
    const Rgb base = Mix(Rgb{236, 234, 228}, Rgb{250, 250, 246}, Fractal(x, y, 16, 2, 40));
    return Mix(base, Rgb{110, 112, 120}, 0.85 * vein);
  });
}

Picture Apocalypse() {
  return Paint([](int x, int y) {
    const double down = static_cast<double>(y) / (kSize - 1);
    // Sky from dark blood red at the top to burning orange at the horizon, with smoke.
    Rgb colour = Mix(Rgb{70, 0, 8}, Rgb{255, 150, 30}, std::pow(down, 1.3));
    colour = Mix(colour, Rgb{30, 10, 10}, 0.45 * Fractal(x, y, 8, 3, 50) * (1 - down));
    // The sun in the middle of the triangle, with its glow.
    const double dx = x - 64.0, dy = y - 78.0, distance = std::sqrt(dx * dx + dy * dy);
    if (distance < 14) return Mix(Rgb{255, 255, 230}, Rgb{255, 230, 120}, distance / 14);
    colour = Mix(colour, Rgb{255, 220, 110}, std::max(0.0, 1 - (distance - 14) / 30) * 0.8);
    // Black hills along the bottom.
    const double ridge = 104 + 14 * Fractal(x, 0, 8, 3, 60) - 6;
    if (y > ridge) return Rgb{12, 4, 4};
    return colour;
  });
}

}  // namespace inventory_content
