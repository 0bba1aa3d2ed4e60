// What one courtyard frame draws at each detail level, recorded operation by operation.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "tests/walkthrough/recording_view.h"
#include "walkthrough/courtyard_frame.h"
#include "walkthrough/courtyard_models.h"

namespace walkthrough {
namespace {

using testing::RecordingView;

RecordingView Frame(DetailLevel level, float gate_angle = 0) {
  RecordingView view;
  DrawCourtyardFrame(view, ConditionsFor(level), gate_angle);
  return view;
}

std::multiset<std::string> Lists(const RecordingView& view) {
  const auto lists = view.Starting("DrawList ");
  return {lists.begin(), lists.end()};
}

std::set<std::string> SlotsOn(const RecordingView& view) {
  std::set<std::string> slots;
  for (const auto& call : view.Starting("UseTexture"))
    if (call.find(" on ") != std::string::npos) slots.insert(call.substr(0, call.find(' ')));
  return slots;
}

TEST(CourtyardFrame, EachLevelDrawsItsListsSlotsAndMaterials) {
  struct Case {
    DetailLevel level;
    std::set<std::string> slots;
    bool spikes;
    bool trees;
    const char* path_material;
  };
  const Case cases[] = {
      {DetailLevel::Highest,
       {"UseTexture1", "UseTexture2", "UseTexture3", "UseTexture4", "UseTexture5", "UseTexture6", "UseTexture7"},
       true, true, "Silver"},
      {DetailLevel::Medium, {"UseTexture3", "UseTexture5", "UseTexture7"}, true, true, "LightBrown"},
      {DetailLevel::Low, {}, true, true, "LightBrown"},
      {DetailLevel::Lowest, {}, false, true, "LightBrown"},
      {DetailLevel::UltraLow, {}, false, false, "LightBrown"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.level));
    const RecordingView view = Frame(c.level);
    EXPECT_EQ(SlotsOn(view), c.slots);
    const auto lists = Lists(view);
    EXPECT_EQ(lists.count("DrawList 4"), c.spikes ? 1u : 0u);
    EXPECT_EQ(lists.count("DrawList 12"), c.trees ? 10u : 0u);
    EXPECT_EQ(lists.count("DrawList 44"), 0u) << "the lamp is never drawn";
    for (int always : {1, 2, 3, 9, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 40, 41, 42, 43, 80, 131})
      EXPECT_EQ(lists.count("DrawList " + std::to_string(always)), 1u) << always;
    // The path (list 2) and the court (list 25) are drawn in the same material.
    const auto& calls = view.calls;
    const auto path = std::find(calls.begin(), calls.end(), "DrawList 2");
    const auto material = std::find(std::make_reverse_iterator(path), calls.rend(), std::string("SetMaterial ") + c.path_material);
    EXPECT_NE(material, calls.rend());
    EXPECT_EQ(calls.front(), "ClearScene");
    EXPECT_EQ(calls.back(), "SwapBuffer");
  }
}

TEST(CourtyardFrame, EverySlotSwitchedOnIsSwitchedOffBeforeTheNext) {
  for (DetailLevel level : {DetailLevel::Highest, DetailLevel::Medium}) {
    std::string open;
    for (const auto& call : Frame(level).Starting("UseTexture")) {
      const std::string slot = call.substr(0, call.find(' '));
      if (call.find(" on ") != std::string::npos) {
        EXPECT_EQ(open, "") << call;
        open = slot;
      } else {
        EXPECT_EQ(open, slot) << call;
        open.clear();
      }
    }
    EXPECT_EQ(open, "");
  }
}

TEST(CourtyardFrame, SlotsNameTheirOwnPictures) {
  const std::map<std::string, std::string> expected = {
      {"UseTexture1", "grass.bmp"}, {"UseTexture2", "path.bmp"},  {"UseTexture3", "brick.bmp"},
      {"UseTexture4", "bark.bmp"},  {"UseTexture5", "roof.bmp"},  {"UseTexture6", "stonlite.bmp"},
      {"UseTexture7", "brick2.bmp"}};
  for (const auto& call : Frame(DetailLevel::Highest).Starting("UseTexture")) {
    if (call.find(" on ") == std::string::npos) continue;
    const std::string slot = call.substr(0, call.find(' '));
    EXPECT_EQ(call, slot + " on c:\\objects\\textures\\" + expected.at(slot));
  }
}

TEST(CourtyardFrame, GateWingsTurnOppositeWaysAboutTheirHinges) {
  for (float angle : {0.0f, 90.0f}) {
    const auto rotations = Frame(DetailLevel::Low, angle).Starting("Rotate");
    std::ostringstream plus, minus;
    plus << "Rotate 0 1 0 " << angle;
    minus << "Rotate 0 1 0 " << -angle;
    // left wing +a then back, right wing -a then back, for each of the two gates
    const std::vector<std::string> expected = {plus.str(), minus.str(), minus.str(), plus.str(),
                                               plus.str(), minus.str(), minus.str(), plus.str()};
    EXPECT_EQ(rotations, expected) << angle;
  }
  const auto calls = Frame(DetailLevel::Low, 90).calls;
  const auto wing = std::find(calls.begin(), calls.end(), "DrawList 131");
  ASSERT_NE(wing, calls.end());
  EXPECT_EQ(*(wing - 2), "Translate -13.8 4.75 37.62");
}

TEST(CourtyardFrame, EighthTreeReturnShiftsTheLastTwoCopies) {
  const auto translations = Frame(DetailLevel::Low).calls;
  // Sum the translations between the last ResetModelView and each tree draw.
  const auto reset = std::find(translations.rbegin(), translations.rend(), "ResetModelView").base();
  float x = 0, z = 0;
  std::vector<std::pair<float, float>> stands;
  for (auto it = reset; it != translations.end(); ++it) {
    float tx, ty, tz;
    if (std::sscanf(it->c_str(), "Translate %f %f %f", &tx, &ty, &tz) == 3) {
      x += tx;
      z += tz;
    } else if (*it == "DrawList 12") {
      stands.emplace_back(x, z);
    }
  }
  ASSERT_EQ(stands.size(), 10u);
  EXPECT_NEAR(stands[7].first, -14.552f, 1e-4);
  EXPECT_NEAR(stands[8].first, -60.004f, 1e-4);
  EXPECT_NEAR(stands[9].first, -1.936f, 1e-4);
  EXPECT_NEAR(stands[9].second, -38.092f, 1e-4);
}

TEST(CourtyardModels, TableLoadsTwentyThreeFilesEndingWithTheLamp) {
  const auto models = CourtyardModels();
  ASSERT_EQ(models.size(), 23u);
  EXPECT_STREQ(models.front().file_name, "c:\\objects\\models\\Walls.geo");
  EXPECT_EQ(models.back().list, 44);
  EXPECT_STREQ(models.back().file_name, "c:\\objects\\models\\lamp.geo");
  int double_sided = 0;
  for (const auto& m : models) double_sided += m.double_sided;
  EXPECT_EQ(double_sided, 7);
}

}  // namespace
}  // namespace walkthrough
