#pragma once
// The drawing device over a WebGL 2 (else WebGL 1) context of a page's canvas (browser build
// only): vertex arrays in WebGL buffers, transformed, lit and textured per vertex by a shader
// that does what fixed-function OpenGL does.

#include <string>

#include "webgl11/backend.h"

namespace webgl11 {

class WebGlBackend : public Backend {
 public:
  /// Creates the WebGL 2 context, or a WebGL 1 one where the browser has no WebGL 2 (no
  /// antialiasing, a depth buffer, the drawing kept between frames as a desktop window keeps it)
  /// on the canvas `canvas_selector` names, with its shader and default texture. False when the
  /// page has no such canvas or no WebGL.
  bool Create(const std::string& canvas_selector);

  void Clear(bool colour, bool depth, const float rgba[4]) override;
  void Viewport(int x, int y, int width, int height) override;
  uint32_t CreateTexture() override;
  void DeleteTexture(uint32_t texture) override;
  void BindTexture(uint32_t texture) override;
  void TextureImage(int width, int height, const std::vector<uint8_t>& rgb) override;
  void TextureSampling(const TextureParameters& parameters) override;
  uint32_t StoreGeometry(const std::vector<ObjectVertex>& vertices) override;
  void ReleaseGeometry(uint32_t geometry) override;
  void DrawStored(uint32_t geometry, uint32_t first, uint32_t count, const DrawState& state) override;
  void DrawVertices(const std::vector<ObjectVertex>& vertices, const DrawState& state) override;
};

}  // namespace webgl11
