// A bare deciduous tree: a slightly leaning trunk forking into limbs, branches and twigs, each a
// tapered tube ending in a point. Ten copies stand in the courtyard and one outside it; the crown
// stays within kCrownRadius of the trunk below the wall top so that no branch reaches a wall.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/courtyard/models.h"
#include "content/courtyard/random.h"
#include "content/courtyard/solids.h"

namespace courtyard {
namespace {

constexpr double kCrownRadius = 4.8;
constexpr double kLowCrownHeight = 11.5;

struct Grower {
  Mesh& mesh;
  Random random{20240611};

  static int SidesFor(double radius) { return radius > 0.4 ? 7 : radius > 0.15 ? 5 : radius > 0.07 ? 4 : 3; }

  // Keeps a branch end within the allowed crown.
  static Vec3 Confined(Vec3 p) {
    const double limit = p.y < kLowCrownHeight ? kCrownRadius : kCrownRadius + 2.5;
    const double r = std::hypot(p.x, p.z);
    if (r <= limit) return p;
    return {p.x * limit / r, p.y, p.z * limit / r};
  }

  // A branch from `base` along `direction` (unit) of `length`, radius r0 tapering to r1, bent a
  // little halfway, then forking `depth` more times.
  void Branch(Vec3 base, Vec3 direction, double length, double r0, double depth) {
    const double r1 = r0 * 0.62;
    const Vec3 bend = Normalized(direction + Vec3{random.Between(-0.25, 0.25), random.Between(-0.05, 0.15),
                                                  random.Between(-0.25, 0.25)});
    const Vec3 middle = Confined(base + direction * (length * 0.5));
    const Vec3 end = Confined(middle + bend * (length * 0.5));
    const int sides = SidesFor(r0);
    const double rm = (r0 + r1) / 2;
    Frustum(mesh, base, middle, r0, rm, sides, 1, false, false);
    // The second half starts a little inside the first so the bend leaves no gap.
    const Vec3 second_dir = Normalized(end - middle);
    Frustum(mesh, middle - second_dir * (rm * 0.8), end, rm, r1, sides, 1, false, false);
    if (depth <= 0 || r1 < 0.035) {
      Cone(mesh, end - second_dir * 0.02, end + second_dir * (0.6 + 6 * r1), r1, sides);
      return;
    }
    const int forks = depth >= 2 ? 3 : 2;
    const double spin = random.Between(0, 2 * std::numbers::pi);
    for (int k = 0; k < forks; ++k) {
      const double around = spin + 2 * std::numbers::pi * k / forks;
      const double spread = random.Between(0.45, 0.8);
      Vec3 side{std::cos(around), 0, std::sin(around)};
      const Vec3 child_dir = Normalized(second_dir * 1.0 + side * spread + Vec3{0, 0.35, 0});
      const double child_length = length * random.Between(0.6, 0.78);
      Branch(end - second_dir * (r1 * 0.5), child_dir, child_length, r1 * 0.95, depth - 1);
    }
    // The leader goes on a little further.
    Cone(mesh, end - second_dir * 0.02, end + second_dir * (r1 * 4), r1, sides);
  }
};

}  // namespace

Mesh BuildTree() {
  Mesh mesh;
  Grower grower{mesh};
  // Trunk in two pieces, leaning slightly.
  const Vec3 foot{0, -0.4, 0}, knee{0.15, 3.5, 0.1}, crown{0.35, 7.2, -0.05};
  Frustum(mesh, foot, knee, 0.85, 0.66, 7, 2, false, false, 0.3);
  Frustum(mesh, knee - Normalized(crown - knee) * 0.3, crown, 0.66, 0.5, 7, 2, false, false, 0.3);
  // A low limb off the trunk and three main limbs from the crown.
  grower.Branch(knee + Vec3{0, 1.6, 0}, Normalized({-0.8, 0.75, 0.35}), 5.0, 0.3, 2);
  for (int k = 0; k < 3; ++k) {
    const double around = 0.7 + 2 * std::numbers::pi * k / 3;
    const Vec3 dir = Normalized({0.55 * std::cos(around), 1.0, 0.55 * std::sin(around)});
    grower.Branch(crown - Vec3{0, 0.4, 0}, dir, 7.5, 0.42, 3);
  }
  return mesh;
}

}  // namespace courtyard
