#pragma once
// What the GL 1.1 layer asks of the graphics device: clear, draw lit triangles, hold one 2D
// texture. The browser build implements it over WebGL 2 (webgl_backend.cpp); the tests record
// the calls.

#include <cstdint>
#include <vector>

namespace webgl11 {

/// One corner sent to the device: clip-space position, colour after lighting, texture
/// coordinate. Flat shading has already given each triangle's corners one colour.
struct DeviceVertex {
  float clip[4];
  float colour[4];
  float texcoord[2];
};

/// The fixed state a draw depends on.
struct RasterState {
  bool depth_test = false;
  bool cull_face = false;
  unsigned cull_mode = 0x0405;   // GL_BACK
  unsigned front_face = 0x0901;  // GL_CCW
  bool textured = false;         // modulate by the texture
  bool operator==(const RasterState&) const = default;
};

/// Texture sampling: GL_REPEAT or GL_CLAMP per axis, GL_NEAREST or GL_LINEAR filters.
struct TextureParameters {
  unsigned wrap_s = 0x2901, wrap_t = 0x2901;  // GL_REPEAT
  unsigned mag_filter = 0x2601;               // GL_LINEAR
  unsigned min_filter = 0x2601;
  bool operator==(const TextureParameters&) const = default;
};

class Backend {
 public:
  virtual ~Backend() = default;
  /// Clears the colour buffer to `rgba` when `colour`, the depth buffer to 1 when `depth`.
  virtual void Clear(bool colour, bool depth, const float rgba[4]) = 0;
  virtual void Viewport(int x, int y, int width, int height) = 0;
  /// Replaces the texture image: width x height tightly packed RGB bytes (may be 0 x 0).
  virtual void TextureImage(int width, int height, const std::vector<uint8_t>& rgb) = 0;
  virtual void TextureSampling(const TextureParameters& parameters) = 0;
  /// Draws triangles (three vertices each) with `state`.
  virtual void DrawTriangles(const std::vector<DeviceVertex>& vertices, const RasterState& state) = 0;
};

}  // namespace webgl11
