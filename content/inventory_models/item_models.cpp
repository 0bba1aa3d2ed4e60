#include "content/inventory_models/item_models.h"

#include <cmath>

namespace inventory_content {

namespace {

// Models of the candle item are designed upright (+Y up) and stored tipped forward, since the
// item tips them back by a quarter turn about X; raised a little to centre them in the view.
const Placement kStoredUpright = RotationX(90).Then(Translation(0, 0.5, 0));

// Bundle of sticks: along X, centred on (y, z) = (kBundleY, 0) before tipping.
constexpr double kBundleY = -5.3;
constexpr double kStickRadius = 0.36;
constexpr double kStickLength = 9.6;
// The candle stands on the top of the bundle.
constexpr double kCandleFoot = kBundleY + 3 * kStickRadius - 0.15;

std::vector<ProfilePoint> Cylinder(double radius, double bottom, double top) {
  return {{0, bottom}, {radius, bottom}, {radius, top}, {0, top}};
}

// Wax runs down the upper body in four places.
double Drips(int segment, int profile_index) {
  static constexpr int kDripSegments[] = {2, 9, 15, 21};
  for (int drip : kDripSegments)
    if (segment == drip && profile_index >= 3 && profile_index <= 5) return profile_index == 3 ? 1.04 : 1.08;
  return 1.0;
}

// Sticks are not round: every vertex a little in or out.
double Rough(int segment, int profile_index) { return 0.85 + 0.3 * HashUnit(segment, profile_index); }

}  // namespace

Mesh Candle() {
  Mesh mesh;
  const double foot = kCandleFoot;
  // Body: a slight foot, straight sides, a lip and a dished top.
  AddLathe(mesh,
           {{0, foot},
            {1.05, foot},
            {1.0, foot + 0.25},
            {1.0, 1.2},
            {1.0, 2.3},
            {0.98, 2.9},
            {0.9, 3.0},
            {0.55, 2.85},
            {0, 2.8}},
           24, kStoredUpright, Drips);
  AddLathe(mesh, Cylinder(0.06, 2.75, 3.45), 6, kStoredUpright);
  // Flame, a teardrop over the wick.
  AddLathe(mesh, {{0, 3.35}, {0.22, 3.5}, {0.32, 3.8}, {0.28, 4.2}, {0.15, 4.6}, {0, 5.0}}, 12, kStoredUpright);
  return mesh;
}

Mesh Sticks() {
  Mesh mesh;
  const Placement lying = RotationZ(-90);  // the lathe's axis along X
  // One stick in the middle, six around it, each a little longer or shorter and turned.
  for (int stick = 0; stick < 7; ++stick) {
    const double angle = stick == 0 ? 0 : 60.0 * stick;
    const double out = stick == 0 ? 0 : 2 * kStickRadius;
    const double rad = angle * 3.14159265358979323846 / 180.0;
    const double length = kStickLength * (0.9 + 0.2 * HashUnit(stick, 100));
    const double shift = 0.6 * (HashUnit(stick, 200) - 0.5);
    const Placement place = kStoredUpright.Then(Translation(shift, kBundleY + out * std::cos(rad), out * std::sin(rad)))
                                .Then(lying)
                                .Then(RotationY(HashUnit(stick, 300) * 60));
    // Cut ends slightly bevelled.
    AddLathe(mesh,
             {{0, -length / 2},
              {kStickRadius * 0.8, -length / 2},
              {kStickRadius, -length / 2 + 0.1},
              {kStickRadius, 0},
              {kStickRadius, length / 2 - 0.1},
              {kStickRadius * 0.8, length / 2},
              {0, length / 2}},
             7, place, Rough);
  }
  // Two cords round the bundle.
  for (double x : {-2.6, 2.6}) {
    const Placement place = kStoredUpright.Then(Translation(x, kBundleY, 0)).Then(lying);
    const double inner = 3 * kStickRadius - 0.05, outer = 3 * kStickRadius + 0.08;
    AddLathe(mesh, {{inner, -0.14}, {outer, -0.14}, {outer, 0.14}, {inner, 0.14}, {inner, -0.14}}, 16, place);
  }
  return mesh;
}

Mesh Nerferty() {
  Mesh mesh;
  const Placement centre = Translation(0, 0, -0.6);
  // The mound, a low dome over the stand's top.
  AddLathe(mesh, {{0, -3}, {2.9, -3}, {2.85, -2.7}, {2.55, -2.3}, {2.0, -2.0}, {1.2, -1.85}, {0, -1.8}}, 24,
           centre);
  // Trunk, then three clipped balls, each smaller than the one below.
  AddLathe(mesh, Cylinder(0.22, -2.0, 2.0), 8, centre);
  struct Ball {
    double radius, height;
  };
  for (const Ball& ball : {Ball{1.15, -0.2}, Ball{0.85, 1.6}, Ball{0.55, 2.9}}) {
    std::vector<ProfilePoint> profile;
    for (int i = 0; i <= 8; ++i) {
      const double a = -90.0 + 22.5 * i, rad = a * 3.14159265358979323846 / 180.0;
      profile.push_back({ball.radius * std::cos(rad), ball.height + ball.radius * std::sin(rad)});
    }
    profile.front().r = profile.back().r = 0;
    AddLathe(mesh, profile, 16, centre);
  }
  // Tufts of grass round the trunk.
  for (int tuft = 0; tuft < 9; ++tuft) {
    const double a = 40.0 * tuft + 25.0 * HashUnit(tuft, 1);
    const double distance = 1.5 + 0.9 * HashUnit(tuft, 2);
    const double rad = a * 3.14159265358979323846 / 180.0;
    const double base = -1.8 - 0.45 * (distance - 1.2) - 0.1;
    const Placement place = centre.Then(Translation(distance * std::sin(rad), base, distance * std::cos(rad)));
    AddLathe(mesh, {{0, 0}, {0.16, 0}, {0, 0.45 + 0.3 * HashUnit(tuft, 3)}}, 5, place);
  }
  return mesh;
}

}  // namespace inventory_content
