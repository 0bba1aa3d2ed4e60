// The courtyard's generated content: reproducible bytes, files the loader accepts, pictures the
// texture slots accept, and a scene that fits the frame's fixed transforms.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>

#include "content/courtyard/tests/geo_file.h"

namespace courtyard::testing {
namespace {

namespace fs = std::filesystem;

// Case matters in these names: they serve as map keys, as paths under objects/models and as the
// exact set of files a run may leave there.
const std::vector<std::string> kModelNames = {
    "Walls.geo",    "grass.geo",    "path.geo",     "spikes.geo",   "gateleft.geo", "gaterigh.geo",
    "gatemain.geo", "tree2.geo",    "court.geo",    "well-rop.geo", "well-roo.geo", "well-pos.geo",
    "Well-han.geo", "Well-bas.geo", "gate2lef.geo", "gate2rig.geo", "gate2mai.geo", "archway.geo",
    "liftpalo.geo", "liftparl.geo", "churchwa.geo", "transpor.geo", "lamp.geo"};
const std::vector<std::string> kPictureNames = {"grass.bmp", "path.bmp",     "brick.bmp", "bark.bmp",
                                                "roof.bmp",  "stonlite.bmp", "brick2.bmp"};

// The frame's fixed placements, in model units.
constexpr Point kEyeStart{-9.625, 6, 53};
// The wings are modelled around their hinge, so these points are both the offset that places a
// wing and the axis it turns about.
constexpr Point kGate1Left{-13.8, 4.75, 37.62}, kGate1Right{-5.349, 4.75, 37.62};
constexpr Point kGate2Left{-30.963, -20.4, -31.58}, kGate2Right{-25.5, -20.3, -34.336};
// Where each tree copy stands, the eighth return included.
const std::vector<Point> kTreeSpots = {{-2.4, 0, -3.7},      {-21.1, 0, -16.1},    {10.5, 0, -20.1},
                                       {1.9, 0, -27.5},      {18.7, 0, -24.4},     {13.409, 0, -30.404},
                                       {28.1, 0, -29.2},     {-14.552, 0, -26.851}, {-60.004, 0, -25.7},
                                       {-1.936, 0, -38.092}};

// Binary mode keeps CR LF pairs and picture bytes as they are on disk. A file that cannot be
// opened yields an empty string, which ParseGeo then rejects with "no vertex count".
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The process id keeps test processes running side by side apart, and `name` separates the two
// runs within one process. Leftovers are removed first, because the tests compare the exact set of
// files.
fs::path RunGenerator(const std::string& name) {
  const fs::path dir = fs::temp_directory_path() / ("courtyard_" + std::to_string(getpid()) + "_" + name);
  fs::remove_all(dir);
  const std::string command = std::string("'") + COURTYARD_CONTENT_EXE + "' '" + dir.string() + "'";
  // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a value;
  // after a failed run the tests still go on.
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return dir;
}

// Rotation about Y by `degrees`, as glRotatef(degrees, 0, 1, 0) turns a point.
Point RotatedY(Point p, double degrees) {
  // A positive angle swings +X towards -Z: at 90 degrees (1, 0, 0) becomes (0, 0, -1).
  const double a = degrees * std::numbers::pi / 180;
  return {p.x * std::cos(a) + p.z * std::sin(a), p.y, -p.x * std::sin(a) + p.z * std::cos(a)};
}

struct Extent {
  // The bounds start inside out so that the first vertex replaces all of them; a model without
  // vertices keeps them that way.
  double min_x = 1e9, max_x = -1e9, min_y = 1e9, max_y = -1e9, min_z = 1e9, max_z = -1e9;
};

Extent ExtentOf(const GeoModel& m, Point offset) {
  Extent e;
  for (const Point& v : m.vertices) {
    e.min_x = std::min(e.min_x, v.x + offset.x), e.max_x = std::max(e.max_x, v.x + offset.x);
    e.min_y = std::min(e.min_y, v.y + offset.y), e.max_y = std::max(e.max_y, v.y + offset.y);
    e.min_z = std::min(e.min_z, v.z + offset.z), e.max_z = std::max(e.max_z, v.z + offset.z);
  }
  return e;
}

class CourtyardContent : public ::testing::Test {
 protected:
  // Runs once for the whole suite, so the generator is started twice in total. Parse errors are
  // stored instead of asserted, with "" for success, and a model is stored even when its parse
  // failed, so Model() finds every listed name.
  static void SetUpTestSuite() {
    first_ = RunGenerator("a");
    second_ = RunGenerator("b");
    for (const auto& name : kModelNames) {
      std::string error;
      GeoModel model;
      parse_errors_[name] = ParseGeo(ReadFile(first_ / "objects" / "models" / name), model, error) ? "" : error;
      models_[name] = std::move(model);
    }
  }
  static void TearDownTestSuite() {
    fs::remove_all(first_);
    fs::remove_all(second_);
  }
  // Throws std::out_of_range for a name that is not in kModelNames.
  static const GeoModel& Model(const std::string& name) { return models_.at(name); }

  // Expects no vertex of `wing`, placed at `hinge` and turned by `degrees`, inside the walls.
  static void ExpectWingClearOfWalls(const std::string& wing, Point hinge, double degrees) {
    const GeoModel& m = Model(wing);
    const Extent e = ExtentOf(m, {});
    const Point centre{(e.min_x + e.max_x) / 2, (e.min_y + e.max_y) / 2, (e.min_z + e.max_z) / 2};
    for (const Point& v : m.vertices) {
      // A hair towards the wing's middle, off the faces it touches.
      const Point inside{v.x + (centre.x - v.x) * 0.002, v.y + (centre.y - v.y) * 0.002,
                         v.z + (centre.z - v.z) * 0.002};
      // The turn comes before the move because the hinge axis passes through the wing's own
      // origin; the other way round the wing would circle the world's origin.
      const Point r = RotatedY(inside, degrees);
      const Point at{r.x + hinge.x, r.y + hinge.y, r.z + hinge.z};
      // A failed ASSERT leaves only this helper, so the caller goes on with the next wing or
      // angle.
      ASSERT_EQ(SolidsContaining(Model("Walls.geo"), at), 0)
          << wing << " at " << degrees << " degrees reaches into the wall at " << at.x << " " << at.y << " " << at.z;
    }
  }

  // Static because gtest builds a new fixture object for each test; the tests only read these
  // after SetUpTestSuite has filled them.
  static inline fs::path first_, second_;
  static inline std::map<std::string, GeoModel> models_;
  static inline std::map<std::string, std::string> parse_errors_;
};

TEST_F(CourtyardContent, TwoRunsWriteTheSameBytesAndNothingElse) {
  size_t total = 0;
  // The first element is spelled out as a pair to fix the list's type; the second converts to it.
  for (const auto& [folder, names] : {std::pair{"models", kModelNames}, {"textures", kPictureNames}}) {
    size_t files = 0;
    for (const auto& entry : fs::directory_iterator(first_ / "objects" / folder)) {
      ++files;
      const std::string name = entry.path().filename().string();
      EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << "unexpected file " << name;
      const std::string bytes = ReadFile(entry.path());
      // A file the second run did not write reads as empty and so shows up as a difference.
      EXPECT_EQ(bytes, ReadFile(second_ / "objects" / folder / name)) << name << " differs between runs";
      total += bytes.size();
    }
    // Names in a folder are distinct and each was looked up in the list, so equal counts mean that
    // no expected file is absent.
    EXPECT_EQ(files, names.size()) << folder;
  }
  // The limit is 3 MiB (3,145,728 bytes) for the models and pictures of one run together.
  EXPECT_LT(total, 3u << 20) << "the content should stay small";
}

TEST_F(CourtyardContent, EveryModelFollowsTheFormatRules) {
  for (const auto& name : kModelNames) {
    EXPECT_EQ(parse_errors_.at(name), "") << name;
    EXPECT_FALSE(Model(name).faces.empty()) << name;
  }
}

TEST_F(CourtyardContent, EveryPictureIsAnUncompressed24BitBmpWithPowerOfTwoSides) {
  for (const auto& name : kPictureNames) {
    const std::string bmp = ReadFile(first_ / "objects" / "textures" / name);
    // 54 bytes are the 14-byte file header plus the 40-byte info header. The test must stop here
    // on a shorter file, since the reads below index into both.
    ASSERT_GE(bmp.size(), 54u) << name;
    auto u32 = [&](size_t at) {
      uint32_t v = 0;
      // BMP numbers are little-endian, so the highest byte is taken first: bytes 0, 1, 0, 0 give
      // 256. The cast stops a negative char from being sign-extended over the higher bytes.
      for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(bmp[at + i]);
      return v;
    };
    const uint32_t width = u32(18), height = u32(22);
    EXPECT_EQ(bmp.substr(0, 2), "BM") << name;
    EXPECT_EQ(u32(2), bmp.size()) << name;
    EXPECT_EQ(u32(14), 40u) << name;
    EXPECT_EQ(static_cast<uint8_t>(bmp[28]), 24) << name;
    EXPECT_EQ(u32(30), 0u) << name << " is compressed";
    // Height is read as unsigned, so a top-down picture, which stores a negative height, fails
    // here too.
    for (uint32_t side : {width, height}) EXPECT_TRUE(side == 128 || side == 256) << name << " side " << side;
    // BMP rows are padded to multiples of four bytes, but 128 and 256 pixels take 384 and 768
    // bytes, so no padding enters the sum. At 256 x 256 the pixels take 196,608 bytes after the
    // data offset.
    EXPECT_EQ(u32(10) + width * 3 * height, bmp.size()) << name;
  }
}

TEST_F(CourtyardContent, FirstGateWingsCloseTheOpeningBetweenThePillars) {
  const Extent left = ExtentOf(Model("gateleft.geo"), kGate1Left);
  const Extent right = ExtentOf(Model("gaterigh.geo"), kGate1Right);
  EXPECT_NEAR(left.min_x, kGate1Left.x, 0.05);
  EXPECT_NEAR(right.max_x, kGate1Right.x, 0.05);
  // The hinges are 8.451 apart, so wings of equal width span about 4.23 each; the tolerance allows
  // a small gap or overlap.
  EXPECT_NEAR(left.max_x, right.min_x, 0.1) << "the wings should meet in the middle";
  for (const Extent& e : {left, right}) {
    EXPECT_LT(e.min_y, 0.5) << "a wing should reach down to the ground";
    EXPECT_GT(e.max_y, 8.0) << "a wing should stand taller than a person";
    EXPECT_LE(e.max_z, kGate1Left.z + 1e-6) << "closed wings hang on the courtyard side of the hinges";
  }
  // The wall's brickwork ends exactly at the hinges: inside just beyond them, open just within.
  const double y = 5.0123, z = 38.6;
  // Exactly 1 also rules out two wall solids overlapping at the probe, which would count 2.
  EXPECT_EQ(SolidsContaining(Model("Walls.geo"), {kGate1Left.x - 0.2, y, z}), 1);
  EXPECT_EQ(SolidsContaining(Model("Walls.geo"), {kGate1Left.x + 0.2, y, z}), 0);
  EXPECT_EQ(SolidsContaining(Model("Walls.geo"), {kGate1Right.x + 0.2, y, z}), 1);
  EXPECT_EQ(SolidsContaining(Model("Walls.geo"), {kGate1Right.x - 0.2, y, z}), 0);
}

TEST_F(CourtyardContent, GateWingsSwingClearOfTheWallsAndTheFirstOpensIntoTheCourtyard) {
  // Multiples of 15 are exact in a double, so the loop does reach 90. The wings of a pair extend
  // from their hinges in opposite directions, hence the opposite signs.
  for (double angle = 0; angle <= 90; angle += 15) {
    ExpectWingClearOfWalls("gateleft.geo", kGate1Left, angle);
    ExpectWingClearOfWalls("gaterigh.geo", kGate1Right, -angle);
    ExpectWingClearOfWalls("gate2lef.geo", kGate2Left, angle);
    ExpectWingClearOfWalls("gate2rig.geo", kGate2Right, -angle);
  }
  // At 90 degrees a left wing vertex at x = 4, z = 0 lands at z = -4, or 33.62 in the world, on
  // the courtyard side. The tolerance absorbs rounding, as the cosine of 90 degrees does not come
  // out as exactly zero.
  for (const auto& [name, hinge, sign] : {std::tuple{"gateleft.geo", kGate1Left, 1.0}, {"gaterigh.geo", kGate1Right, -1.0}})
    for (const Point& v : Model(name).vertices)
      EXPECT_LT(RotatedY(v, sign * 90).z + hinge.z, kGate1Left.z + 1e-6) << name << " opens towards the viewer";
}

TEST_F(CourtyardContent, TheWalkFromTheStartPassesThroughTheFirstGateClearOfEverySolid) {
  // Each model is paired with the offset it is placed at. The gate's wings are not in the list, so
  // the walk says nothing about them.
  const std::vector<std::pair<std::string, Point>> solids = {
      {"Walls.geo", {}},           {"spikes.geo", {0, -20, 0}},   {"court.geo", {0, -21.25, 0}},
      {"Well-bas.geo", {0, -20.75, 0}}, {"well-pos.geo", {0, -20.75, 0}}, {"archway.geo", {}},
      {"gate2mai.geo", {}},        {"churchwa.geo", {}},          {"liftpalo.geo", {}},
      {"liftparl.geo", {}}};
  // Checks 26 eye positions, one unit apart, from z = 53 to z = 28.
  for (int step = 0; step <= 25; ++step) {
    const Point eye{kEyeStart.x, kEyeStart.y, kEyeStart.z - step};
    for (const auto& [name, offset] : solids)
      EXPECT_EQ(SolidsContaining(Model(name), eye, offset), 0) << "step " << step << " inside " << name;
  }
  EXPECT_LT(kEyeStart.z - 20, kGate1Left.z - 2) << "20 steps should end inside the courtyard";
}

TEST_F(CourtyardContent, NoTreeReachesIntoAWall) {
  const GeoModel& tree = Model("tree2.geo");
  // Tests every vertex at every spot; ASSERT ends the test at the first hit, so a badly placed
  // crown does not print a failure for each vertex.
  for (const Point& spot : kTreeSpots)
    for (const Point& v : tree.vertices)
      ASSERT_EQ(SolidsContaining(Model("Walls.geo"), {v.x + spot.x, v.y + spot.y, v.z + spot.z}), 0)
          << "tree at " << spot.x << " " << spot.z;
}

}  // namespace
}  // namespace courtyard::testing
