#pragma once
// A device for the GL 1.1 layer that keeps what it was asked to do, and a fixture that makes a
// context on it current for the gl* calls.

#include <gtest/gtest.h>

#include <vector>

#include "webgl11/gl_context.h"

namespace webgl11 {

struct RecordingBackend : Backend {
  struct Draw {
    std::vector<DeviceVertex> vertices;
    RasterState state;
  };
  std::vector<Draw> draws;
  int clears = 0;
  int texture_width = -1, texture_height = -1;
  std::vector<uint8_t> texture;
  std::vector<TextureParameters> samplings;

  void Clear(bool, bool, const float*) override { ++clears; }
  void Viewport(int, int, int, int) override {}
  void TextureImage(int width, int height, const std::vector<uint8_t>& rgb) override {
    texture_width = width;
    texture_height = height;
    texture = rgb;
  }
  void TextureSampling(const TextureParameters& parameters) override { samplings.push_back(parameters); }
  void DrawTriangles(const std::vector<DeviceVertex>& vertices, const RasterState& state) override {
    draws.push_back({vertices, state});
  }
  /// Every vertex drawn so far, in order.
  std::vector<DeviceVertex> AllVertices() const {
    std::vector<DeviceVertex> all;
    for (const Draw& d : draws) all.insert(all.end(), d.vertices.begin(), d.vertices.end());
    return all;
  }
};

class GlLayerTest : public ::testing::Test {
 protected:
  GlLayerTest() { MakeContextCurrent(&context); }
  ~GlLayerTest() override { MakeContextCurrent(nullptr); }
  /// Flushes the batch and returns every vertex the device received.
  std::vector<DeviceVertex> Drawn() {
    context.Flush();
    return device.AllVertices();
  }
  RecordingBackend device;
  Context context{device};
};

}  // namespace webgl11
