#include "walkthrough/courtyard_frame.h"

namespace walkthrough {

namespace {

using vivovoz::RAVAZazidez;

constexpr const char* kGrass = "c:\\objects\\textures\\grass.bmp";
constexpr const char* kPath = "c:\\objects\\textures\\path.bmp";
constexpr const char* kBrick = "c:\\objects\\textures\\brick.bmp";
constexpr const char* kBark = "c:\\objects\\textures\\bark.bmp";
constexpr const char* kRoof = "c:\\objects\\textures\\roof.bmp";
constexpr const char* kStonlite = "c:\\objects\\textures\\stonlite.bmp";
constexpr const char* kBrick2 = "c:\\objects\\textures\\brick2.bmp";

struct TreePlacement {
  float placement[3];
  float back[3];  // the translation after the copy; the eighth keeps its placement's X
};

constexpr TreePlacement kTrees[] = {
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

void GroundWallsAndWell(RAVAZazidez& rvx, const DetailConditions& d) {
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

void Gates(RAVAZazidez& rvx, float angle) {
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

void Trees(RAVAZazidez& rvx, const DetailConditions& d) {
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

}  // namespace

DetailConditions ConditionsFromChecks(bool highest, bool /*medium*/, bool low, bool lowest, bool ultra_low) {
  return {highest, !(low || lowest || ultra_low), !(ultra_low || lowest), !ultra_low};
}

DetailConditions ConditionsFor(DetailLevel level) {
  return ConditionsFromChecks(level == DetailLevel::Highest, level == DetailLevel::Medium, level == DetailLevel::Low,
                              level == DetailLevel::Lowest, level == DetailLevel::UltraLow);
}

void DrawCourtyardFrame(RAVAZazidez& rvx, const DetailConditions& detail, float gate_angle) {
  GroundWallsAndWell(rvx, detail);
  Gates(rvx, gate_angle);
  if (detail.trees_shown) Trees(rvx, detail);
  rvx.SwapBuffer();
}

}  // namespace walkthrough
