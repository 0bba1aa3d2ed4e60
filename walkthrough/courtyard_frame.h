#pragma once
// One frame of the courtyard: what is drawn, in which order, where, in which material and with
// which texture slot, thinned out by the detail level. A plain function of the component and a
// few values, so the program, the tests and the headless renderer draw the same frame.

#include "component/RVX_Vivovoz.h"

namespace walkthrough {

/// The five items of the Detail menu.
enum class DetailLevel { Highest, Medium, Low, Lowest, UltraLow };

/// What the frame tests, derived from which Detail item is checked.
struct DetailConditions {
  bool full_detail;       // Highest checked
  bool textured_masonry;  // none of Low, Lowest, Ultra-Low checked
  bool spikes_shown;      // neither Ultra-Low nor Lowest checked
  bool trees_shown;       // Ultra-Low not checked
};

/// The conditions when exactly `level` is checked.
DetailConditions ConditionsFor(DetailLevel level);

namespace frame_detail {
inline constexpr const char* kGrass = "c:\\objects\\textures\\grass.bmp";
inline constexpr const char* kPath = "c:\\objects\\textures\\path.bmp";
inline constexpr const char* kBrick = "c:\\objects\\textures\\brick.bmp";
inline constexpr const char* kBark = "c:\\objects\\textures\\bark.bmp";
inline constexpr const char* kRoof = "c:\\objects\\textures\\roof.bmp";
inline constexpr const char* kStonlite = "c:\\objects\\textures\\stonlite.bmp";
inline constexpr const char* kBrick2 = "c:\\objects\\textures\\brick2.bmp";

struct TreePlacement {
  float placement[3];
  float back[3];  // the translation after the copy; the eighth keeps its placement's X
};

inline constexpr TreePlacement kTrees[] = {
    {{-2.4f, 0, -3.7f}, {2.4f, 0, 3.7f}},
    {{-21.1f, 0, -16.1f}, {21.1f, 0, 16.1f}},
    {{10.5f, 0, -20.1f}, {-10.5f, 0, 20.1f}},
    {{1.9f, 0, -27.5f}, {-1.9f, 0, 27.5f}},
    {{18.7f, 0, -24.4f}, {-18.7f, 0, 24.4f}},
    {{13.409f, 0, -30.404f}, {-13.409f, 0, 30.404f}},
    {{28.1f, 0, -29.2f}, {-28.1f, 0, 29.2f}},
    {{-14.552f, 0, -26.851f}, {-14.552f, 0, 26.851f}},
    {{-30.9f, 0, -25.7f}, {30.9f, 0, 25.7f}},
    {{27.168f, 0, -38.092f}, {-27.168f, 0, 38.092f}},
};

template <class View>
void GroundWallsAndWell(View& rvx, const DetailConditions& d) {
  rvx.ClearScene();
  rvx.ResetModelView();
  rvx.Scale(2, 2, 2);
  if (d.full_detail) rvx.UseTexture6(kStonlite, true);
  rvx.SetMaterial("Pewter");
  rvx.DrawList(42);
  rvx.DrawList(43);
  if (d.full_detail) rvx.UseTexture6(kStonlite, false);
  rvx.DrawList(41);
  rvx.DrawList(40);

  rvx.SetMaterial("DarkGreen");
  if (d.full_detail) rvx.UseTexture1(kGrass, true);
  rvx.DrawList(3);
  if (d.full_detail) rvx.UseTexture1(kGrass, false);

  if (d.full_detail) rvx.UseTexture2(kPath, true);
  rvx.SetMaterial(d.full_detail ? "Silver" : "LightBrown");
  rvx.DrawList(2);
  if (d.full_detail) rvx.UseTexture2(kPath, false);

  rvx.Translate(0, -21.25f, 0);
  if (d.full_detail) rvx.UseTexture6(kStonlite, true);
  rvx.DrawList(25);  // the court, in the path's material
  if (d.full_detail) rvx.UseTexture6(kStonlite, false);

  rvx.SetMaterial("Silver");
  rvx.Translate(0, 1.25f, 0);
  if (d.spikes_shown) rvx.DrawList(4);

  rvx.Translate(0, 20, 0);
  if (d.textured_masonry) rvx.UseTexture3(kBrick, true);
  rvx.SetMaterial("Pewter");
  rvx.DrawList(1);
  if (d.textured_masonry) rvx.UseTexture3(kBrick, false);

  rvx.Translate(0, -20.75f, 0);
  rvx.SetMaterial("WoodBrown");
  rvx.DrawList(20);
  rvx.DrawList(22);
  rvx.DrawList(23);

  if (d.textured_masonry) rvx.UseTexture5(kRoof, true);
  rvx.SetMaterial("Silver");
  rvx.DrawList(21);
  if (d.textured_masonry) rvx.UseTexture5(kRoof, false);

  if (d.textured_masonry) rvx.UseTexture7(kBrick2, true);
  rvx.DrawList(24);  // the well base, still in Silver
  if (d.textured_masonry) rvx.UseTexture7(kBrick2, false);

  rvx.SetMaterial("Ebony");  // for all gates and the archway
}

template <class View>
void Gates(View& rvx, float angle) {
  rvx.ResetModelView();
  rvx.Scale(2, 2, 2);
  rvx.DrawList(29);
  rvx.DrawList(9);
  rvx.DrawList(28);

  rvx.Translate(-13.8f, 4.75f, 37.62f);
  rvx.Rotate(0, 1, 0, angle);
  rvx.DrawList(131);
  rvx.Rotate(0, 1, 0, -angle);
  rvx.Translate(13.8f, -4.75f, -37.62f);

  rvx.Translate(-5.349f, 4.75f, 37.62f);
  rvx.Rotate(0, 1, 0, -angle);
  rvx.DrawList(80);
  rvx.Rotate(0, 1, 0, angle);

  rvx.ResetModelView();
  rvx.Scale(2, 2, 2);

  rvx.Translate(-30.963f, -20.4f, -31.58f);
  rvx.Rotate(0, 1, 0, angle);
  rvx.DrawList(26);
  rvx.Rotate(0, 1, 0, -angle);
  rvx.Translate(30.963f, 20.4f, 31.58f);

  rvx.Translate(-25.5f, -20.3f, -34.336f);
  rvx.Rotate(0, 1, 0, -angle);
  rvx.DrawList(27);
  rvx.Rotate(0, 1, 0, angle);
}

template <class View>
void Trees(View& rvx, const DetailConditions& d) {
  rvx.ResetModelView();
  rvx.Scale(2, 2, 2);
  if (d.full_detail) rvx.UseTexture4(kBark, true);
  rvx.SetMaterial(d.full_detail ? "Silver" : "WoodBrown");
  for (const TreePlacement& tree : kTrees) {
    rvx.Translate(tree.placement[0], tree.placement[1], tree.placement[2]);
    rvx.DrawList(12);
    rvx.Translate(tree.back[0], tree.back[1], tree.back[2]);
  }
  if (d.full_detail) rvx.UseTexture4(kBark, false);
}

}  // namespace frame_detail

/// Clears, draws the whole courtyard with the gates opened by gate_angle degrees, and presents
/// the frame. Camera, projection and light are not touched. `View` is the component
/// (RAVAZazidez) or anything with the same operations (tests record them).
template <class View>
void DrawCourtyardFrame(View& rvx, const DetailConditions& detail, float gate_angle) {
  frame_detail::GroundWallsAndWell(rvx, detail);
  frame_detail::Gates(rvx, gate_angle);
  if (detail.trees_shown) frame_detail::Trees(rvx, detail);
  rvx.SwapBuffer();
}

}  // namespace walkthrough
