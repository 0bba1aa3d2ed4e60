/*
 * Keeps the walk's numbers and changes them one key at a time, without touching the component. The
 * order matters: the heading is wrapped before a step uses it, and height and gate are settled at
 * the end.
 */
#include "walkthrough/walk_controls.h"

#include <cmath>

#include "platform/virtual_keys.h"

namespace walkthrough {

namespace {
constexpr long double kPi = 3.141592653589793238462643383279502884L;
constexpr long double kStep = 2;

// x + delta in extended precision, stored back as float.
float Add(float x, long double delta) { return static_cast<float>(static_cast<long double>(x) + delta); }
}  // namespace

WalkState StartWalkState() {
  WalkState state;
  // The height equals ViewPoint.Y, so the first key's height copy causes no jump.
  state.CameraPosition = {19.25f, -12, -106};
  state.CameraRotation = {0, 0, 0};
  state.ViewPoint = {19.25f, -12, -106};
  state.GateAngle = 0;
  return state;
}

void ApplyWalkKey(WalkState& s, int key) {
  using namespace platform;
  if (key == VK_F1) s.GateAngle = Add(s.GateAngle, 1);
  if (key == VK_F2) s.GateAngle = Add(s.GateAngle, -1);
  // The position is negated, so going from -12 to -14 raises the eye from 12 to 14.
  if (key == VK_F3) s.ViewPoint.Y = Add(s.ViewPoint.Y, -2);
  if (key == VK_F4) s.ViewPoint.Y = Add(s.ViewPoint.Y, 2);
  if (key == VK_LEFT) s.CameraRotation.Y = Add(s.CameraRotation.Y, -1);
  if (key == VK_RIGHT) s.CameraRotation.Y = Add(s.CameraRotation.Y, 1);
  // Right at 360 gives 361 and so 0, the same direction; Left at 0 gives -1 and so 360.
  if (s.CameraRotation.Y > 360) s.CameraRotation.Y = 0;
  if (s.CameraRotation.Y < 0) s.CameraRotation.Y = 360;
  const long double heading = static_cast<long double>(s.CameraRotation.Y) * kPi / 180;
  if (key == VK_UP) {
    // At heading 0 Up moves Z from -106 to -104; at 90 it moves X from 19.25 to 17.25.
    s.CameraPosition.X = Add(s.CameraPosition.X, -std::sin(heading) * kStep);
    s.CameraPosition.Z = Add(s.CameraPosition.Z, std::cos(heading) * kStep);
  }
  if (key == VK_DOWN) {
    s.CameraPosition.X = Add(s.CameraPosition.X, std::sin(heading) * kStep);
    s.CameraPosition.Z = Add(s.CameraPosition.Z, -std::cos(heading) * kStep);
  }
  s.CameraPosition.Y = s.ViewPoint.Y;
  if (s.GateAngle > 90) s.GateAngle = 90;
  if (s.GateAngle < 0) s.GateAngle = 0;
}

}  // namespace walkthrough
