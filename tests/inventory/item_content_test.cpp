// The generated item models and textures: every model a closed surface whose drawn faces point
// outwards once the loader has reversed each triangle, sized to sit where its item puts it; the
// textures valid 24-bit pictures with sides OpenGL accepts.

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <map>
#include <tuple>

#include "content/inventory_models/bmp_file.h"
#include "content/inventory_models/item_models.h"
#include "content/inventory_models/pictures.h"
#include "content/inventory_models/raw_file.h"

namespace inventory_content {
namespace {

using Corner = std::tuple<double, double, double>;

// The triangles as the loader draws them: three lines each, emitted in reverse order.
std::vector<std::array<Corner, 3>> DrawnTriangles(const std::string& text) {
  std::vector<Corner> corners;
  size_t at = 0;
  while (at < text.size()) {
    const size_t end = text.find("\r\n", at);
    EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
    if (end == std::string::npos) break;
    double v[3];
    const char* p = text.data() + at;
    for (double& value : v) {
      while (*p == ' ') ++p;
      const auto result = std::from_chars(p, text.data() + end, value);
      EXPECT_EQ(result.ec, std::errc());
      p = result.ptr;
    }
    corners.emplace_back(v[0], v[1], v[2]);
    at = end + 2;
  }
  EXPECT_EQ(corners.size() % 3, 0u);
  std::vector<std::array<Corner, 3>> triangles;
  for (size_t i = 0; i + 2 < corners.size(); i += 3) triangles.push_back({corners[i + 2], corners[i + 1], corners[i]});
  return triangles;
}

// Six times the enclosed volume, by the divergence theorem: positive when the faces drawn
// (counter-clockwise) face outwards.
double SignedVolume6(const std::vector<std::array<Corner, 3>>& triangles) {
  double sum = 0;
  for (const auto& t : triangles) {
    const auto [ax, ay, az] = t[0];
    const auto [bx, by, bz] = t[1];
    const auto [cx, cy, cz] = t[2];
    sum += ax * (by * cz - bz * cy) - ay * (bx * cz - bz * cx) + az * (bx * cy - by * cx);
  }
  return sum;
}

TEST(ItemModels, EachIsClosedAndFacesOutwardAsDrawn) {
  const std::pair<const char*, Mesh> models[] = {{"candle", Candle()}, {"sticks", Sticks()}, {"nerferty", Nerferty()}};
  for (const auto& [name, mesh] : models) {
    SCOPED_TRACE(name);
    const auto triangles = DrawnTriangles(RawFileText(mesh));
    ASSERT_EQ(triangles.size(), mesh.size());
    EXPECT_GT(triangles.size(), 100u);
    // Closed and consistently wound: each directed edge is matched by its reverse.
    std::map<std::pair<Corner, Corner>, int> edges;
    for (const auto& t : triangles)
      for (int i = 0; i < 3; ++i) ++edges[{t[i], t[(i + 1) % 3]}];
    for (const auto& [edge, count] : edges) {
      const auto reverse = edges.find({edge.second, edge.first});
      ASSERT_TRUE(reverse != edges.end() && reverse->second == count) << "open or flipped edge";
    }
    EXPECT_GT(SignedVolume6(triangles), 0) << "faces point inwards";
  }
}

// Where a model point lands on screen, as a tangent of the angle off the view axis, for the
// camera at z = +5 looking along -Z.
struct Seen {
  double x, y;  // tangents
  double distance;
};
Seen SeenFromCamera(double x, double y, double z) { return {x / (5 - z), y / (5 - z), 5 - z}; }

TEST(ItemModels, CandleAndSticksStayInViewAtEveryTurn) {
  Mesh both = Candle();
  const Mesh sticks = Sticks();
  both.insert(both.end(), sticks.begin(), sticks.end());
  const double half_height = std::tan(32.5 * M_PI / 180);  // 65 degrees vertical field of view
  const double half_width = half_height * 378.0 / 382.0;
  double lowest = 0, highest = 0;
  for (int turn = 0; turn < 360; turn += 10) {
    const double a = -turn * M_PI / 180;
    for (const Triangle& t : both)
      for (const Vec3& p : {t.a, t.b, t.c}) {
        // Tipped back by a quarter turn about X, turned about Y, moved 10 away.
        const double ux = p.x, uy = p.z, uz = -p.y;
        const Seen s = SeenFromCamera(std::cos(a) * ux + std::sin(a) * uz, uy, -std::sin(a) * ux + std::cos(a) * uz - 10);
        ASSERT_LT(std::abs(s.x), half_width) << "turn " << turn;
        ASSERT_LT(std::abs(s.y), half_height) << "turn " << turn;
        lowest = std::min(lowest, uy);
        highest = std::max(highest, uy);
      }
  }
  EXPECT_GT(highest - lowest, 9) << "fills a good part of the view";
}

TEST(ItemModels, NerfertySitsOnItsStandBetweenThePillars) {
  double lowest = 1e9, highest = -1e9;
  for (const Triangle& t : Nerferty())
    for (const Vec3& p : {t.a, t.b, t.c}) {
      lowest = std::min(lowest, p.y);
      highest = std::max(highest, p.y);
      // Inside the pillars at x = +-3.6 and z = 3.15, -4.35 (thickness 0.15), on the stand's top.
      ASSERT_LT(std::abs(p.x), 3.4);
      ASSERT_GT(p.z, -4.15);
      ASSERT_LT(p.z, 2.95);
    }
  EXPECT_NEAR(lowest, -3, 1e-9) << "rests on the stand's top";
  EXPECT_GT(highest, 1);
}

TEST(ItemTextures, AreTwentyFourBitBitmapsWithPowerOfTwoSides) {
  const std::pair<const char*, Picture> pictures[] = {
      {"yum", CandleWax()}, {"grass", Grass()}, {"wmarble", WhiteMarble()}, {"apoc", Apocalypse()}};
  for (const auto& [name, picture] : pictures) {
    SCOPED_TRACE(name);
    const std::vector<uint8_t> bytes = BmpFileBytes(picture);
    auto u32 = [&](size_t at) { return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | uint32_t(bytes[at + 3]) << 24; };
    auto u16 = [&](size_t at) { return bytes[at] | bytes[at + 1] << 8; };
    ASSERT_GE(bytes.size(), 54u);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(u32(2), bytes.size());
    EXPECT_EQ(u32(14), 40u);
    const uint32_t w = u32(18), h = u32(22);
    EXPECT_TRUE(w >= 8 && (w & (w - 1)) == 0) << w;
    EXPECT_TRUE(h >= 8 && (h & (h - 1)) == 0) << h;
    EXPECT_EQ(u16(28), 24u);
    EXPECT_EQ(u32(30), 0u);
    EXPECT_EQ(u32(10) + ((w * 3 + 3) & ~3u) * h, bytes.size());
    // Bottom-up: the file's first pixel is the picture's bottom-left one, stored B, G, R.
    const Rgb& bottom_left = picture.at(0, picture.height - 1);
    EXPECT_EQ(bytes[u32(10)], bottom_left.b);
    EXPECT_EQ(bytes[u32(10) + 2], bottom_left.r);
  }
}

}  // namespace
}  // namespace inventory_content
