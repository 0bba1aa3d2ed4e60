// An iron hoist gantry in the south-east of the courtyard: two A-frame trestles carrying a beam,
// a pulley block with its chain and hook hanging from the middle. Each trestle carries its half
// of the beam; the halves meet at the middle.

#include "content/courtyard/layout.h"
#include "content/courtyard/models.h"
#include "content/courtyard/solids.h"

namespace courtyard {
namespace {

using namespace layout;

constexpr double kBeamBottom = 9.0, kBeamTop = 9.5, kSpread = 2.6, kLeg = 0.16;
constexpr double kMiddleX = (kHoistLeftX + kHoistRightX) / 2;

// An A-frame at x: two legs from the ground to under the beam, a cross tie, a foot beam.
void Trestle(Mesh& m, double x) {
  for (double side : {-1.0, 1.0})
    Sweep(m, {{x, -0.2, kHoistZ + side * kSpread}, {x, kBeamBottom + 0.1, kHoistZ + side * 0.15}}, {1, 0, 0}, kLeg,
          kLeg, false, false);
  Box(m, {x - 0.1, 3.4, kHoistZ - 1.7}, {x + 0.1, 3.7, kHoistZ + 1.7}, kTop | kBottom | kPlusA | kMinusA);
  Box(m, {x - 0.25, 0, kHoistZ - kSpread - 0.5}, {x + 0.25, 0.35, kHoistZ + kSpread + 0.5}, kNoBottom);
}

// Half the beam, from x0 to x1; the face at the middle is left open where the halves meet.
void HalfBeam(Mesh& m, double x0, double x1, FaceSet open_end) {
  Box(m, {x0, kBeamBottom, kHoistZ - 0.25}, {x1, kBeamTop, kHoistZ + 0.25}, kAllFaces & ~open_end);
}

}  // namespace

Mesh BuildHoistLeft() {
  Mesh m;
  Trestle(m, kHoistLeftX);
  HalfBeam(m, kHoistLeftX - 0.6, kMiddleX, kPlusA);
  return m;
}

Mesh BuildHoistRight() {
  Mesh m;
  Trestle(m, kHoistRightX);
  HalfBeam(m, kMiddleX, kHoistRightX + 0.6, kMinusA);
  // Pulley block under the beam, its chain and hook.
  Box(m, {kMiddleX - 0.35, kBeamBottom - 0.9, kHoistZ - 0.2}, {kMiddleX + 0.35, kBeamBottom, kHoistZ + 0.2},
      kAllFaces & ~kTop);
  Frustum(m, {kMiddleX, kBeamBottom - 0.6, kHoistZ - 0.25}, {kMiddleX, kBeamBottom - 0.6, kHoistZ + 0.25}, 0.3,
          0.3, 10, 1, true, true);
  Frustum(m, {kMiddleX + 0.28, kBeamBottom - 0.85, kHoistZ}, {kMiddleX + 0.28, 4.2, kHoistZ}, 0.05, 0.05, 4, 1,
          false, false);
  Sweep(m, {{kMiddleX + 0.28, 4.3, kHoistZ}, {kMiddleX + 0.28, 3.7, kHoistZ}, {kMiddleX + 0.05, 3.45, kHoistZ},
            {kMiddleX - 0.2, 3.6, kHoistZ}, {kMiddleX - 0.25, 3.85, kHoistZ}},
        {0, 0, 1}, 0.06, 0.06, false, true);
  return m;
}

}  // namespace courtyard
