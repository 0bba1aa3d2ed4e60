#pragma once
// A picture being painted: RGB in 0..255 as doubles, width and height powers of two. Every
// painting operation wraps around the edges, so the finished picture tiles without a seam.

#include <cstdint>
#include <string>
#include <vector>

namespace courtyard {

struct Colour {
  double r = 0, g = 0, b = 0;
};

inline Colour operator*(Colour c, double k) { return {c.r * k, c.g * k, c.b * k}; }
inline Colour operator+(Colour a, Colour b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline Colour Mix(Colour a, Colour b, double t) { return a * (1 - t) + b * t; }

class Picture {
 public:
  Picture(int width, int height, Colour fill);

  int Width() const { return width_; }
  int Height() const { return height_; }
  /// The pixel at (x, y), both taken modulo the size.
  Colour& At(int x, int y);
  const Colour& At(int x, int y) const;
  /// Blends `colour` over the pixel at (x, y) (wrapped) with weight `alpha` (0..1).
  void Blend(int x, int y, Colour colour, double alpha);
  /// Fills the ellipse centred at (cx, cy) with radii rx, ry (wrapped), a soft rim of one pixel.
  void Ellipse(double cx, double cy, double rx, double ry, Colour colour);
  /// Paints a stroke from (x0, y0) to (x1, y1), `width` pixels wide, tapering to a point.
  void Stroke(double x0, double y0, double x1, double y1, double width, Colour colour);

  /// The picture as an uncompressed 24-bit BMP file (bottom-up rows, BGR).
  std::string ToBmp() const;

 private:
  int width_, height_;
  std::vector<Colour> pixels_;
};

/// Smooth noise in about -1..1 that repeats every `period_x` by `period_y` pixels (periods must
/// divide the picture size); `cells_x`, `cells_y` lattice cells per period, `seed` picks it.
double TiledNoise(double x, double y, int period_x, int period_y, int cells_x, int cells_y, uint32_t seed);

/// Sum of TiledNoise octaves, each with twice the cells and half the weight of the one before.
double TiledFractal(double x, double y, int period_x, int period_y, int cells_x, int cells_y, int octaves,
                    uint32_t seed);

}  // namespace courtyard
