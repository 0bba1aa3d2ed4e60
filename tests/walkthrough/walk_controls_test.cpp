// The walking keys as a table of key presses and the state they leave.

#include <gtest/gtest.h>

#include "platform/virtual_keys.h"
#include "walkthrough/walk_controls.h"

namespace walkthrough {
namespace {

using namespace platform;

// The heading takes 361 values, 0 to 360 with both ends included, so 360 is held for one press
// before the next right press gives 0. The 'A' key must leave 180 alone.
TEST(WalkControls, HeadingWrapsWithBothEndsReachable) {
  struct Case {
    float start;
    int key;
    float after;
  };
  const Case cases[] = {{359, VK_RIGHT, 360}, {360, VK_RIGHT, 0}, {0, VK_LEFT, 360},
                        {1, VK_LEFT, 0},      {180, 'A', 180}};
  for (const Case& c : cases) {
    WalkState s = StartWalkState();
    s.CameraRotation.Y = c.start;
    ApplyWalkKey(s, c.key);
    EXPECT_EQ(s.CameraRotation.Y, c.after) << c.start << " key " << c.key;
  }
}

TEST(WalkControls, FullTurnToTheRightTakes361Presses) {
  WalkState s = StartWalkState();
  int presses = 0;
  // The check comes after the press because the heading starts at 0: 360 presses reach 360 and one
  // more returns to 0.
  do {
    ApplyWalkKey(s, VK_RIGHT);
    ++presses;
  } while (s.CameraRotation.Y != 0);
  EXPECT_EQ(presses, 361);
}

TEST(WalkControls, StepsFollowTheHeading) {
  WalkState s = StartWalkState();
  ApplyWalkKey(s, VK_UP);
  EXPECT_EQ(s.CameraPosition.X, 19.25f);
  EXPECT_EQ(s.CameraPosition.Y, -12.0f);
  EXPECT_EQ(s.CameraPosition.Z, -104.0f);
  ApplyWalkKey(s, VK_DOWN);
  EXPECT_EQ(s.CameraPosition.Z, -106.0f);

  // At 90 degrees the step of 2 goes wholly into X, 19.25 to 17.25. Z gets a tolerance because the
  // cosine of 90 degrees need not come out as exactly 0 in floating point.
  s.CameraRotation.Y = 90;
  ApplyWalkKey(s, VK_UP);
  EXPECT_FLOAT_EQ(s.CameraPosition.X, 17.25f);
  EXPECT_NEAR(s.CameraPosition.Z, -106.0f, 1e-5);
}

TEST(WalkControls, HeightAndGateLimits) {
  WalkState s = StartWalkState();
  ApplyWalkKey(s, VK_F2);
  EXPECT_EQ(s.GateAngle, 0);
  for (int i = 0; i < 95; ++i) ApplyWalkKey(s, VK_F1);
  EXPECT_EQ(s.GateAngle, 90);
  ApplyWalkKey(s, VK_F3);
  EXPECT_EQ(s.ViewPoint.Y, -14.0f);
  EXPECT_EQ(s.CameraPosition.Y, -14.0f);
  // Each press adds 2, so -14 + 100 * 2 = 186.
  for (int i = 0; i < 100; ++i) ApplyWalkKey(s, VK_F4);
  EXPECT_EQ(s.ViewPoint.Y, 186.0f);  // no limit either way
  EXPECT_EQ(s.ViewPoint.X, 19.25f);
  EXPECT_EQ(s.ViewPoint.Z, -106.0f);
}

TEST(WalkControls, UnboundKeyStillCopiesHeightIntoCamera) {
  WalkState s = StartWalkState();
  // Only ViewPoint is changed here; the key press has to bring the height to the camera.
  s.ViewPoint.Y = -30;
  ApplyWalkKey(s, VK_ESCAPE);
  EXPECT_EQ(s.CameraPosition.Y, -30.0f);
  EXPECT_EQ(s.CameraPosition.Z, -106.0f);
}

}  // namespace
}  // namespace walkthrough
