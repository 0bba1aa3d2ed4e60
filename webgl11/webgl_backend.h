#pragma once
// The drawing device over a WebGL 2 context of a page's canvas (browser build only).

#include <string>

#include "webgl11/backend.h"

namespace webgl11 {

class WebGlBackend : public Backend {
 public:
  /// Creates the WebGL 2 context (no antialiasing, a depth buffer, the drawing kept between
  /// frames as a desktop window keeps it) on the canvas `canvas_selector` names, with its shader,
  /// vertex buffer and texture. False when the page has no such canvas or no WebGL 2.
  bool Create(const std::string& canvas_selector);

  void Clear(bool colour, bool depth, const float rgba[4]) override;
  void Viewport(int x, int y, int width, int height) override;
  void TextureImage(int width, int height, const std::vector<uint8_t>& rgb) override;
  void TextureSampling(const TextureParameters& parameters) override;
  void DrawTriangles(const std::vector<DeviceVertex>& vertices, const RasterState& state) override;
};

}  // namespace webgl11
