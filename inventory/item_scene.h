#pragma once
// What one inventory frame draws between clearing and presenting: the selected item, turning.
// A plain function of the component and two values, so the program, the tests and the headless
// renderer draw the same frame. Projection, camera and light stay as the view was started.

#include <cstdint>

#include "component/vivovoz_types.h"

namespace inventory {

/// Display lists the item models are compiled into when the view starts.
inline constexpr int kCandleList = 1;
inline constexpr int kSticksList = 2;
inline constexpr int kNerfertyList = 3;

/// Texture files the items use, read by bare name from the working directory.
inline constexpr const char* kCandleTexture = "yum.BMP";
inline constexpr const char* kGrassTexture = "grass.bmp";
inline constexpr const char* kMarbleTexture = "wmarble.bmp";
inline constexpr const char* kTriangleTexture = "apoc.bmp";

/// Number of items that draw something: indices 0 to kItemCount - 1.
inline constexpr uint32_t kItemCount = 6;

/// The turning angle after one frame: angle + 10 in float arithmetic, and `reset_value` when
/// that exceeds 360 (10 for items 0 to 4, 1 for item 5). The frame turns by the angle from
/// before the step.
float NextSpinAngle(float angle, float reset_value);

namespace item_steps {

template <class View>
void BallAndChain(View& rvx, float& spin) {
  rvx.ResetModelView();
  rvx.Translate(0, 1.2f, 0);
  rvx.Rotate(0, 1, 0, spin);
  spin = NextSpinAngle(spin, 10);
  rvx.SetMaterial("Gold");
  rvx.DrawTetrahedron(1.2);
  for (int i = 0; i < 3; ++i) {
    rvx.Rotate(0, 1, 0, 45);
    rvx.DrawTetrahedron(1.2);
  }
  rvx.SetMaterial("Silver");
  rvx.DrawCylinder(0.3, 1.9);
  rvx.SetMaterial("Gold");
  rvx.Translate(0, -1, 0);
  rvx.DrawTorus(0.1, 0.3);
  // Five smaller links, each a quarter turn from the one above; the third also leans by 30.
  for (int link = 0; link < 5; ++link) {
    rvx.Translate(0, -0.3f, 0);
    rvx.Rotate(0, 1, 0, 90);
    if (link == 2) rvx.Rotate(1, 0, 0, 30);
    rvx.DrawTorus(0.07, 0.25);
  }
  rvx.SetMaterial("ShinyBrass");
  rvx.Translate(0, -1.05f, 0);
  rvx.DrawCylinder(0.25, 1.3);
}

template <class View>
void CandleOnSticks(View& rvx, float& spin) {
  rvx.ResetModelView();
  rvx.SetMaterial("Pewter");
  rvx.Translate(0, 0, -10);
  rvx.Rotate(0, 1, 0, -spin);
  spin = NextSpinAngle(spin, 10);
  rvx.Rotate(1, 0, 0, -90);
  rvx.DrawList(kSticksList);
  // Material names are case-sensitive and the table spells it "Ebony": this request changes
  // nothing and the candle keeps the sticks' Pewter. Kept on purpose: under the wax texture a
  // pewter candle reads as wax, an ebony one would be all but black.
  rvx.SetMaterial("ebony");
  rvx.UseTexture(kCandleTexture, true);
  rvx.DrawList(kCandleList);
  rvx.UseGeneratedTexture("", false);
}

template <class View>
void TenShapes(View& rvx, float& spin) {
  rvx.ResetModelView();
  rvx.SetMaterial("Gold");
  rvx.Translate(0, 0, -5);
  rvx.Rotate(1, 0, 0, -spin);
  spin = NextSpinAngle(spin, 10);
  rvx.DrawIcosahedron(1.0);  // at (0, 0, 0) of the turning frame
  rvx.SetMaterial("Silver");
  rvx.Translate(-2, 0, 0);
  rvx.DrawCube(1.0);  // (-2, 0, 0)
  rvx.SetMaterial("Ebony");
  rvx.Translate(4, 0, 0);
  rvx.DrawIcosahedron(1.0);  // (2, 0, 0)
  rvx.SetMaterial("ShinyBrass");
  rvx.Translate(2, 0, 0);
  rvx.DrawDodecahedron(1.0);  // (4, 0, 0)
  rvx.SetMaterial("Pewter");
  rvx.Translate(-8, 0, 0);
  rvx.DrawOctahedron(1.0);  // (-4, 0, 0)
  rvx.SetMaterial("Chalk");
  rvx.Translate(2, 2, 0);
  rvx.DrawTorus(0.3, 1.0);  // (-2, 2, 0)
  rvx.SetMaterial("BluePlastic");
  rvx.Translate(0, -4, 0);
  rvx.DrawTetrahedron(1.0);  // (-2, -2, 0)
  rvx.SetMaterial("BlackRubber");
  rvx.Translate(0, 0, 2);
  rvx.DrawSphere(1.0);  // (-2, -2, 2)
  rvx.SetMaterial("Emerald");
  rvx.Translate(0, 4, 0);
  rvx.DrawSphere(1.0);  // (-2, 2, 2)
  rvx.SetMaterial("Ruby");
  rvx.Translate(0, -2, 0);
  rvx.DrawSphere(1.0);  // (-2, 0, 2)
}

template <class View>
void GardenOnPillars(View& rvx, float& spin) {
  rvx.ResetModelView();
  rvx.SetMaterial("Silver");
  rvx.UseTexture(kGrassTexture, true);
  rvx.Translate(0, -1.5f, -8);
  rvx.Rotate(0, 1, 0, -spin);
  spin = NextSpinAngle(spin, 10);
  rvx.DrawList(kNerfertyList);
  rvx.UseTexture("", false);
  rvx.SetMaterial("Ebony");
  rvx.Translate(0, -3.5f, -0.6f);
  rvx.DrawBox(8.0, 1.0, 8.0);
  rvx.Translate(0, 0, 3.95f);
  rvx.SetMaterial("Gold");  // everything from here on is gold
  rvx.DrawBox(2.0, 0.5, 0.2);
  // Four upright pillars at the corners, then a ball above each.
  rvx.Translate(3.6f, 8, -0.2f);
  rvx.DrawCylinder(0.15, 8.7);
  rvx.Translate(0, 0, -7.5f);
  rvx.DrawCylinder(0.15, 8.7);
  rvx.Translate(-7.2f, 0, 0);
  rvx.DrawCylinder(0.15, 8.7);
  rvx.Translate(0, 0, 7.5f);
  rvx.DrawCylinder(0.15, 8.7);
  rvx.Translate(0, 1.3f, 0);
  rvx.DrawSphere(0.3);
  rvx.Translate(7.2f, 0, 0);
  rvx.DrawSphere(0.3);
  rvx.Translate(0, 0, -7.5f);
  rvx.DrawSphere(0.3);
  rvx.Translate(-7.2f, 0, 0);
  rvx.DrawSphere(0.3);
  // Four crossbars, laid down by the two quarter turns.
  rvx.Rotate(0, 0, 1, 90);
  rvx.Translate(0, -0.9f, 0);
  rvx.DrawCylinder(0.15, 7.5);
  rvx.Translate(0, 0, 7.5f);
  rvx.DrawCylinder(0.15, 7.5);
  rvx.Rotate(1, 0, 0, 90);
  rvx.Translate(0, -0.9f, -0.9f);
  rvx.DrawCylinder(0.15, 7.5);
  rvx.Translate(0, 0, 7.2f);
  rvx.DrawCylinder(0.15, 7.5);
}

template <class View>
void CirclingMarble(View& rvx, float& spin) {
  rvx.ResetModelView();
  // Rotating before translating makes the sphere circle the axis instead of turning in place.
  rvx.Rotate(0, 1, 0, -spin);
  spin = NextSpinAngle(spin, 10);
  rvx.Translate(-1, 0, -1);
  rvx.SetMaterial("Silver");
  rvx.UseGeneratedTexture(kMarbleTexture, true);
  rvx.DrawSphere(1.0);
  rvx.UseGeneratedTexture("", false);
}

template <class View>
void SpinningTriangle(View& rvx, float& spin) {
  rvx.ResetModelView();
  rvx.Translate(0, 0, 3);
  rvx.Rotate(0, 0, 1, spin);
  rvx.UseTexture(kTriangleTexture, true);
  spin = NextSpinAngle(spin, 1);
  // Counter-clockwise as seen from the viewer: a front face.
  const vivovoz::TTriangle triangle{{{0, 0.5f, 0}, {-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}}};
  rvx.SetMaterial("Silver");
  rvx.DrawTriangle(triangle);
  rvx.UseTexture("", false);
}

}  // namespace item_steps

/// Draws item `item_index` turned by `spin_angle` and advances `spin_angle` by one frame.
/// The index is taken as unsigned: 0 to 5 draw their item; any other value (negative ones
/// included) draws nothing and leaves `spin_angle` alone. Every item starts from an identity
/// model-view matrix, sets a material before its first shape and leaves texturing off.
/// `View` is the component (RAVAZazidez, inventory build) or anything with the same
/// operations (tests record them).
template <class View>
void DrawItem(View& rvx, int32_t item_index, float& spin_angle) {
  switch (static_cast<uint32_t>(item_index)) {
    case 0: item_steps::BallAndChain(rvx, spin_angle); break;
    case 1: item_steps::CandleOnSticks(rvx, spin_angle); break;
    case 2: item_steps::TenShapes(rvx, spin_angle); break;
    case 3: item_steps::GardenOnPillars(rvx, spin_angle); break;
    case 4: item_steps::CirclingMarble(rvx, spin_angle); break;
    case 5: item_steps::SpinningTriangle(rvx, spin_angle); break;
    default: break;
  }
}

}  // namespace inventory
