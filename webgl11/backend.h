#pragma once
// What the GL 1.1 layer asks of the graphics device: clear, hold 2D textures, keep vertex
// arrays (display lists' geometry) and draw triangles transformed, lit and textured as
// fixed-function OpenGL does. The browser build implements it over WebGL 2 or 1
// (webgl_backend.cpp); the tests record the calls.

#include <array>
#include <cstdint>
#include <vector>

#include "webgl11/lighting.h"
#include "webgl11/matrix.h"

namespace webgl11 {

/// Where a vertex's normal and texture coordinate come from.
enum AttributeSource : uint8_t {
  kOwnAttributes = 0,
  kCurrentNormal = 1,    // the normal current when drawn (DrawState::normal)
  kCurrentTexCoord = 2,  // the texture coordinate current when drawn (DrawState::texcoord)
};

/// One corner in object coordinates. `source` is a set of AttributeSource bits, held as a float
/// for the device.
struct ObjectVertex {
  float position[3];
  float normal[3];
  float texcoord[2];
  float source;
};

/// Everything a draw depends on besides its vertices.
struct DrawState {
  Mat4 modelview, projection;
  std::array<float, 9> normal_matrix{};  // row-major inverse transpose of the model-view's 3x3
  std::array<float, 3> normal{0, 0, 1};
  std::array<float, 2> texcoord{0, 0};
  bool lighting = false;
  Light light;
  Material material;
  bool smooth = true;
  bool textured = false;  // modulate by the texture
  bool gen_s = false, gen_t = false;  // object-linear generation from the planes
  Vec4 plane_s{1, 0, 0, 0}, plane_t{0, 1, 0, 0};
  bool depth_test = false;
  bool cull_face = false;
  unsigned cull_mode = 0x0405;   // GL_BACK
  unsigned front_face = 0x0901;  // GL_CCW
  bool operator==(const DrawState&) const = default;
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
  /// Makes a texture; returns a handle above 0. Handle 0 is the texture the device starts with.
  virtual uint32_t CreateTexture() = 0;
  /// Frees a handle CreateTexture returned.
  virtual void DeleteTexture(uint32_t texture) = 0;
  /// The texture draws sample and TextureImage and TextureSampling change.
  virtual void BindTexture(uint32_t texture) = 0;
  /// Replaces the bound texture's image: width x height tightly packed RGB bytes (may be 0 x 0).
  virtual void TextureImage(int width, int height, const std::vector<uint8_t>& rgb) = 0;
  /// Sets the bound texture's sampling.
  virtual void TextureSampling(const TextureParameters& parameters) = 0;
  /// Keeps `vertices` (triangles, three each) on the device; returns a handle above 0.
  virtual uint32_t StoreGeometry(const std::vector<ObjectVertex>& vertices) = 0;
  /// Frees a handle StoreGeometry returned.
  virtual void ReleaseGeometry(uint32_t geometry) = 0;
  /// Draws `count` vertices from vertex `first` of stored geometry.
  virtual void DrawStored(uint32_t geometry, uint32_t first, uint32_t count, const DrawState& state) = 0;
  /// Draws `vertices` (triangles, three each), sent with the call.
  virtual void DrawVertices(const std::vector<ObjectVertex>& vertices, const DrawState& state) = 0;
};

}  // namespace webgl11
