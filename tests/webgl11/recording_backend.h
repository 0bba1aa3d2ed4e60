#pragma once
// A device for the GL 1.1 layer that keeps what it was asked to do, and a fixture that makes a
// context on it current for the gl* calls.

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "webgl11/gl_context.h"

namespace webgl11 {

struct RecordingBackend : Backend {
  /// One draw: the vertices it drew (stored ones copied out) and its state.
  struct Draw {
    std::vector<ObjectVertex> vertices;
    DrawState state;
    uint32_t geometry = 0;  // 0: the vertices came with the call
    uint32_t texture = 0;   // the texture handle bound when drawn
  };
  std::vector<Draw> draws;
  std::map<uint32_t, std::vector<ObjectVertex>> stored;
  std::vector<uint32_t> released;
  uint32_t next_handle = 1;
  // The image last sent (to whichever texture), every sampling sent, and per texture handle the
  // image it holds; the bound handle and those deleted.
  int texture_width = -1, texture_height = -1;
  std::vector<uint8_t> texture;
  std::vector<TextureParameters> samplings;
  std::map<uint32_t, std::vector<uint8_t>> images{{0, {}}};
  uint32_t bound_texture = 0, next_texture = 1;
  std::vector<uint32_t> deleted_textures;

  void Clear(bool, bool, const float*) override {}
  void Viewport(int, int, int, int) override {}
  uint32_t CreateTexture() override {
    images[next_texture] = {};
    return next_texture++;
  }
  void DeleteTexture(uint32_t handle) override {
    EXPECT_EQ(images.erase(handle), 1u);
    deleted_textures.push_back(handle);
  }
  void BindTexture(uint32_t handle) override {
    EXPECT_EQ(images.count(handle), 1u) << "binding unknown texture " << handle;
    bound_texture = handle;
  }
  void TextureImage(int width, int height, const std::vector<uint8_t>& rgb) override {
    texture_width = width;
    texture_height = height;
    texture = rgb;
    images[bound_texture] = rgb;
  }
  void TextureSampling(const TextureParameters& parameters) override { samplings.push_back(parameters); }
  uint32_t StoreGeometry(const std::vector<ObjectVertex>& vertices) override {
    stored[next_handle] = vertices;
    return next_handle++;
  }
  void ReleaseGeometry(uint32_t geometry) override {
    stored.erase(geometry);
    released.push_back(geometry);
  }
  void DrawStored(uint32_t geometry, uint32_t first, uint32_t count, const DrawState& state) override {
    const std::vector<ObjectVertex>& all = stored.at(geometry);
    EXPECT_LE(first + count, all.size());
    draws.push_back({{all.begin() + first, all.begin() + first + count}, state, geometry, bound_texture});
  }
  void DrawVertices(const std::vector<ObjectVertex>& vertices, const DrawState& state) override {
    draws.push_back({vertices, state, 0, bound_texture});
  }
};

class GlLayerTest : public ::testing::Test {
 protected:
  GlLayerTest() { MakeContextCurrent(&context); }
  ~GlLayerTest() override { MakeContextCurrent(nullptr); }
  /// Flushes the batch and returns every vertex the device drew, in order.
  std::vector<ObjectVertex> Drawn() {
    context.Flush();
    std::vector<ObjectVertex> all;
    for (const auto& d : device.draws) all.insert(all.end(), d.vertices.begin(), d.vertices.end());
    return all;
  }
  RecordingBackend device;
  Context context{device};
};

}  // namespace webgl11
