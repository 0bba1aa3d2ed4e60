// The viewer's camera: framing any bounding box, orbiting, panning, zooming and framing again.
// Points are taken through the transforms the component builds (placement on the model-view
// matrix, SetCamera's rotations and translation, the 65-degree perspective), written out here
// independently of the camera's own code.

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <vector>

#include "tools/vivovoz/model_bounds.h"
#include "tools/vivovoz/view_camera.h"

namespace {

using vivovoz::TVertex;
using namespace vivovoz::view;

constexpr double kPi = 3.14159265358979323846;
constexpr double kFar = 200.0;  // the nearer of the two builds' far planes

struct EyePoint {
  double x, y, z;
};

// glRotatef(angle, axis) applied to p, for the three unit axes.
EyePoint RotateX(EyePoint p, double degrees) {
  const double c = std::cos(degrees * kPi / 180), s = std::sin(degrees * kPi / 180);
  return {p.x, c * p.y - s * p.z, s * p.y + c * p.z};
}
EyePoint RotateY(EyePoint p, double degrees) {
  const double c = std::cos(degrees * kPi / 180), s = std::sin(degrees * kPi / 180);
  return {c * p.x + s * p.z, p.y, -s * p.x + c * p.z};
}
EyePoint RotateZ(EyePoint p, double degrees) {
  const double c = std::cos(degrees * kPi / 180), s = std::sin(degrees * kPi / 180);
  return {c * p.x - s * p.y, s * p.x + c * p.y, p.z};
}

// A model point in the eye's space: placement, then Rx * Ry * Rz * (p + position).
EyePoint ToEye(const TVertex& p, const ModelPlacement& placement, const CameraPose& pose) {
  EyePoint q{(p.X + placement.offset.X) * placement.scale, (p.Y + placement.offset.Y) * placement.scale,
             (p.Z + placement.offset.Z) * placement.scale};
  q = {q.x + pose.position.X, q.y + pose.position.Y, q.z + pose.position.Z};
  return RotateX(RotateY(RotateZ(q, pose.rotation.Z), pose.rotation.Y), pose.rotation.X);
}

// Normalised device coordinates x, y of an eye point (-1..1 inside the viewport).
std::pair<double, double> ToScreen(const EyePoint& e, double aspect) {
  const double f = 1 / std::tan(65.0 / 2 * kPi / 180);
  return {f / aspect * e.x / -e.z, f * e.y / -e.z};
}

struct Box {
  TVertex min, max;
};

std::vector<TVertex> Corners(const Box& b) {
  std::vector<TVertex> corners;
  for (int i = 0; i < 8; ++i)
    corners.push_back({i & 1 ? b.max.X : b.min.X, i & 2 ? b.max.Y : b.min.Y, i & 4 ? b.max.Z : b.min.Z});
  return corners;
}

// The bounds the viewer takes for a model whose faces reach from `box.min` to `box.max`.
vivovoz::tool::ModelBounds BoundsOf(const Box& box) {
  vivovoz::convert::Mesh mesh;
  mesh.positions = {box.min, box.max, {box.min.X, box.max.Y, box.min.Z}};
  const uint32_t triangle[] = {0, 1, 2};
  mesh.AddFace(triangle, 1);
  return vivovoz::tool::BoundsOfFaces(mesh);
}

TEST(ViewCameraTest, AFramedBoxFillsTheViewAndStaysWhollyInItAsTheCameraOrbits) {
  const Box boxes[] = {
      {{-1, -1, -1}, {1, 1, 1}},                    // the unit cube
      {{0.001f, 0.002f, 0}, {0.003f, 0.004f, 0.001f}},  // a thousandth of a unit, off the origin
      {{-5000, 0, -20}, {9000, 40, 20}},            // long and thin, far larger than the far plane
      {{100, 100, 100}, {104, 100, 108}},           // flat, far from the origin
  };
  const double aspects[] = {640.0 / 480, 0.5, 3.0};
  const float orbits[][2] = {{0, 0}, {90, 0}, {180, 45}, {-30, -89}, {725, 200}};
  for (const Box& box : boxes) {
    const ModelPlacement placement = PlacementFor(BoundsOf(box));
    for (double aspect : aspects) {
      OrbitCamera camera;
      camera.Frame(static_cast<float>(aspect));
      for (const auto& orbit : orbits) {
        camera.Orbit(orbit[0], orbit[1]);
        const CameraPose pose = camera.Pose();
        double reach = 0;  // farthest a corner comes from the centre, in half-viewports
        for (const TVertex& corner : Corners(box)) {
          const EyePoint e = ToEye(corner, placement, pose);
          ASSERT_LT(e.z, -1.0) << "behind the near plane";
          ASSERT_GT(e.z, -kFar) << "beyond the far plane";
          const auto [x, y] = ToScreen(e, aspect);
          ASSERT_LE(std::abs(x), 1.0) << "aspect " << aspect << " yaw " << camera.yaw;
          ASSERT_LE(std::abs(y), 1.0) << "aspect " << aspect << " pitch " << camera.pitch;
          reach = std::max({reach, std::abs(x), std::abs(y)});
        }
        // As framed (before any turn; a long thin box seen end-on is small whatever the frame).
        if (&orbit == &orbits[0]) {
          EXPECT_GT(reach, 0.25) << "the model is framed too small: box " << box.max.X << " aspect " << aspect;
        }
        const TVertex centre{(box.min.X + box.max.X) / 2, (box.min.Y + box.max.Y) / 2, (box.min.Z + box.max.Z) / 2};
        const auto [cx, cy] = ToScreen(ToEye(centre, placement, pose), aspect);
        EXPECT_NEAR(cx, 0, 1e-4);
        EXPECT_NEAR(cy, 0, 1e-4);
      }
    }
  }
}

TEST(ViewCameraTest, PanningMovesTheTargetWithThePointerPixelForPixel) {
  const int width = 800, height = 600;
  const double aspect = double(width) / height;
  OrbitCamera camera;
  camera.Frame(static_cast<float>(aspect));
  camera.Orbit(40, 25);
  const TVertex target = camera.target;
  const float moves[][2] = {{50, 0}, {0, -30}, {-120, 80}};
  for (const auto& move : moves) {
    OrbitCamera panned = camera;
    panned.Pan(move[0], move[1], height);
    const auto [x, y] = ToScreen(ToEye(target, {}, panned.Pose()), aspect);
    // Pixels right and up from the centre of the viewport.
    EXPECT_NEAR(x * width / 2, move[0], 0.05);
    EXPECT_NEAR(y * height / 2, move[1], 0.05);
  }
}

TEST(ViewCameraTest, OrbitAndZoomKeepTheTargetInTheCentreWithinTheirLimits) {
  OrbitCamera camera;
  camera.Frame(1);
  camera.Pan(10, 20, 100);
  const TVertex target = camera.target;
  camera.Orbit(33, 500);
  EXPECT_FLOAT_EQ(camera.pitch, kPitchLimit);
  camera.Zoom(-100);
  EXPECT_FLOAT_EQ(camera.distance, kFarthestDistance);
  camera.Zoom(3);
  EXPECT_NEAR(camera.distance, kFarthestDistance * 0.729f, 1e-3);
  camera.Zoom(1000);
  EXPECT_FLOAT_EQ(camera.distance, kNearestDistance);
  const EyePoint e = ToEye(target, {}, camera.Pose());
  EXPECT_NEAR(e.x, 0, 1e-4);
  EXPECT_NEAR(e.y, 0, 1e-4);
  EXPECT_NEAR(e.z, -kNearestDistance, 1e-4);
}

TEST(ViewCameraTest, FramingAgainGivesTheFirstView) {
  OrbitCamera first;
  first.Frame(1.5f);
  OrbitCamera camera = first;
  camera.Orbit(77, -12);
  camera.Pan(31, -7, 480);
  camera.Zoom(4);
  camera.Frame(1.5f);
  const CameraPose a = first.Pose(), b = camera.Pose();
  EXPECT_EQ(std::tie(a.position.X, a.position.Y, a.position.Z, a.rotation.X, a.rotation.Y),
            std::tie(b.position.X, b.position.Y, b.position.Z, b.rotation.X, b.rotation.Y));
}

TEST(ViewCameraTest, ASinglePointModelIsOnlyCentred) {
  const ModelPlacement placement = PlacementFor(BoundsOf({{3, 4, 5}, {3, 4, 5}}));
  EXPECT_EQ(placement.scale, 1.0f);
  EXPECT_EQ(placement.offset.X, -3);
  EXPECT_EQ(placement.offset.Z, -5);
}

}  // namespace
