/*
 * Keeps a picture as rows of double-valued colours, paints soft shapes into it and turns it into
 * BMP bytes. Ellipse and Stroke paint through Blend, and Blend reaches the pixel through At, whose
 * wrapping brings a shape that leaves one edge back in at the opposite one. Colours may stray
 * outside 0..255 while painting; ToBmp rounds and clamps them at the end. The noise functions
 * stand apart from the class: TiledFractal sums TiledNoise, which interpolates the hashed values
 * of Lattice.
 */
#include "content/courtyard/picture.h"

#include <algorithm>
#include <cmath>

namespace courtyard {
namespace {

// The remainder of a negative number is negative or zero in C++, so size is added before the
// second remainder: Wrap(-3, 256) goes from -3 to 253.
int Wrap(int v, int size) { return ((v % size) + size) % size; }

uint8_t ToByte(double v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

void PutLe(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Hashes a lattice point to a repeatable value. The arithmetic is unsigned, so overflow wraps in a
// defined way; the low 16 bits then map 0 to -1 and 65535 to 1.
double Lattice(int x, int y, uint32_t seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xFFFF) / 32767.5 - 1.0;
}

// The slope is zero at 0 and at 1, so neighbouring noise cells meet without a visible crease.
double Smooth(double t) { return t * t * (3 - 2 * t); }

}  // namespace

Picture::Picture(int width, int height, Colour fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

Colour& Picture::At(int x, int y) {
  return pixels_[static_cast<size_t>(Wrap(y, height_)) * width_ + Wrap(x, width_)];
}

const Colour& Picture::At(int x, int y) const {
  return pixels_[static_cast<size_t>(Wrap(y, height_)) * width_ + Wrap(x, width_)];
}

void Picture::Blend(int x, int y, Colour colour, double alpha) {
  Colour& c = At(x, y);
  c = Mix(c, colour, std::clamp(alpha, 0.0, 1.0));
}

void Picture::Ellipse(double cx, double cy, double rx, double ry, Colour colour) {
  for (int y = static_cast<int>(std::floor(cy - ry - 1)); y <= static_cast<int>(std::ceil(cy + ry + 1)); ++y)
    for (int x = static_cast<int>(std::floor(cx - rx - 1)); x <= static_cast<int>(std::ceil(cx + rx + 1)); ++x) {
      const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      const double d = std::sqrt(dx * dx + dy * dy);
      const double edge = (1 - d) * std::min(rx, ry);  // pixels inside the rim
      // The weight fades across the rim: with a smaller radius of 2, a pixel at d 1.1 has edge
      // -0.2 and gets weight 0.3.
      if (edge > -0.5) Blend(x, y, colour, std::min(1.0, edge + 0.5));
    }
}

void Picture::Stroke(double x0, double y0, double x1, double y1, double width, Colour colour) {
  const double length = std::hypot(x1 - x0, y1 - y0);
  // Two stamps per pixel of length keep the stroke unbroken. The minimum of one step avoids
  // dividing by zero when both ends coincide.
  const int steps = std::max(1, static_cast<int>(length * 2));
  for (int i = 0; i <= steps; ++i) {
    const double t = double(i) / steps;
    // The radius shrinks towards the end but stops at 0.35, so the tip still reaches a pixel
    // centre instead of fading out between pixels.
    const double r = std::max(0.35, width * 0.5 * (1 - t));
    const double cx = x0 + (x1 - x0) * t, cy = y0 + (y1 - y0) * t;
    for (int y = static_cast<int>(std::floor(cy - r)); y <= static_cast<int>(std::ceil(cy + r)); ++y)
      for (int x = static_cast<int>(std::floor(cx - r)); x <= static_cast<int>(std::ceil(cx + r)); ++x) {
        const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
        if (d <= r + 0.5) Blend(x, y, colour, std::min(1.0, r + 0.5 - d) * 0.9);
      }
  }
}

std::string Picture::ToBmp() const {
  const uint32_t row = static_cast<uint32_t>(width_) * 3;
  // BMP rows fill whole groups of four bytes: a width of 2 needs 6 bytes and is padded to 8.
  const uint32_t padded = (row + 3) & ~3u;
  const uint32_t data_size = padded * static_cast<uint32_t>(height_);
  std::string out;
  out.reserve(54 + data_size);
  out += "BM";
  PutLe(out, 54 + data_size, 4);
  PutLe(out, 0, 4);
  PutLe(out, 54, 4);
  PutLe(out, 40, 4);
  PutLe(out, static_cast<uint32_t>(width_), 4);
  PutLe(out, static_cast<uint32_t>(height_), 4);
  PutLe(out, 1, 2);
  PutLe(out, 24, 2);
  PutLe(out, 0, 4);  // no compression
  PutLe(out, data_size, 4);
  PutLe(out, 2835, 4);  // 72 dots per inch
  PutLe(out, 2835, 4);
  PutLe(out, 0, 4);
  PutLe(out, 0, 4);
  for (int y = height_ - 1; y >= 0; --y) {
    for (int x = 0; x < width_; ++x) {
      const Colour& c = At(x, y);
      out += static_cast<char>(ToByte(c.b));
      out += static_cast<char>(ToByte(c.g));
      out += static_cast<char>(ToByte(c.r));
    }
    out.append(padded - row, '\0');
  }
  return out;
}

double TiledNoise(double x, double y, int period_x, int period_y, int cells_x, int cells_y, uint32_t seed) {
  const double fx = x / period_x * cells_x, fy = y / period_y * cells_y;
  const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
  const double tx = Smooth(fx - ix), ty = Smooth(fy - iy);
  // Wrapping the cell numbers makes the cell after the last one the first again, which joins the
  // right edge to the left and the bottom to the top.
  auto v = [&](int cx, int cy) { return Lattice(Wrap(cx, cells_x), Wrap(cy, cells_y), seed); };
  const double top = v(ix, iy) * (1 - tx) + v(ix + 1, iy) * tx;
  const double bottom = v(ix, iy + 1) * (1 - tx) + v(ix + 1, iy + 1) * tx;
  return top * (1 - ty) + bottom * ty;
}

double TiledFractal(double x, double y, int period_x, int period_y, int cells_x, int cells_y, int octaves,
                    uint32_t seed) {
  double sum = 0, weight = 1, total = 0;
  for (int o = 0; o < octaves; ++o) {
    // A separate seed per octave keeps the finer layers from echoing the coarse one. Dividing by
    // the summed weights afterwards, 1.75 for three octaves, holds the result in the range of a
    // single layer.
    sum += weight * TiledNoise(x, y, period_x, period_y, cells_x << o, cells_y << o, seed + 101u * o);
    total += weight;
    weight *= 0.5;
  }
  return sum / total;
}

}  // namespace courtyard
