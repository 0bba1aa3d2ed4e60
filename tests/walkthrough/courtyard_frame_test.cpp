// What one courtyard frame draws at each detail level, recorded operation by operation.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "tests/walkthrough/recording_view.h"
#include "walkthrough/courtyard_frame.h"
#include "walkthrough/courtyard_models.h"

namespace walkthrough {
namespace {

using testing::RecordingView;

// Checks DrawCourtyardFrame by its calls instead of its pixels. Frame hands it a RecordingView and
// the conditions of one detail level, then returns the recorder, so a test reads the finished call
// list as text. The first test filters the kFrame table down to one level and compares whole
// lists; those after it pick out texture, rotation and translation lines to check rules that are
// hard to see in a long table. The last test draws nothing and compares the model table with its
// expected rows.
RecordingView Frame(DetailLevel level, float gate_angle = 0) {
  RecordingView view;
  DrawCourtyardFrame(view, ConditionsFor(level), gate_angle);
  return view;
}

// Where two call lists first part, as text for a failure message.
std::string FirstDifference(const std::vector<std::string>& actual, const std::vector<std::string>& expected) {
  // Stops at the first unequal pair or at the end of the shorter list. The index counts from 0, so
  // it can be used directly on either list.
  size_t i = 0;
  while (i < actual.size() && i < expected.size() && actual[i] == expected[i]) ++i;
  // When one list is a prefix of the other, i equals the shorter size and indexing would run past
  // its end. With 3 calls made and 5 described, all matching so far, the message is about call 3
  // and shows "(end)" as the call made.
  const auto at = [i](const std::vector<std::string>& calls) { return i < calls.size() ? calls[i] : "(end)"; };
  return "first difference at call " + std::to_string(i) + ": made \"" + at(actual) + "\", described \"" +
         at(expected) + "\"";
}

// The detail levels as bits, and the sets of levels that make a call.
constexpr unsigned kHighest = 1, kMedium = 2, kLow = 4, kLowest = 8, kUltraLow = 16;
// All five bits together, 31. The masks below are built from it, so a new level must be added here
// to be counted in them.
constexpr unsigned kAll = kHighest | kMedium | kLow | kLowest | kUltraLow;
// 31 without bit 1 is 30. Paired with kHighest it splits a step into two exclusive rows, such as
// Silver for Highest and LightBrown for the rest, so each level gets one of them.
constexpr unsigned kBelowHighest = kAll & ~kHighest;
constexpr unsigned kTexturedMasonry = kHighest | kMedium;
constexpr unsigned kSpikes = kHighest | kMedium | kLow;
// 31 without bit 16 is 15, so the UltraLow frame goes from the last gate rotation straight to
// SwapBuffer.
constexpr unsigned kTrees = kAll & ~kUltraLow;

// One row serves several levels, which keeps the five expected lists in a single table. Row order
// is call order, so a row must stand where its call is made.
struct ExpectedCall {
  unsigned levels;  // the levels whose frame makes this call
  const char* call;
};

// One courtyard frame, call by call, with the gates opened by 30 degrees: the frame's steps as
// the scene description lists them, each call tagged with the levels that make it.
const ExpectedCall kFrame[] = {
    // Ground, walls and well.
    {kAll, "ClearScene"}, {kAll, "ResetModelView"}, {kAll, "Scale 2 2 2"},
    {kHighest, R"(UseTexture6 on c:\objects\textures\stonlite.bmp)"},
    {kAll, "SetMaterial Pewter"}, {kAll, "DrawList 42"}, {kAll, "DrawList 43"},
    {kHighest, "UseTexture6 off"},
    {kAll, "DrawList 41"}, {kAll, "DrawList 40"},
    {kAll, "SetMaterial DarkGreen"},
    {kHighest, R"(UseTexture1 on c:\objects\textures\grass.bmp)"}, {kAll, "DrawList 3"}, {kHighest, "UseTexture1 off"},
    {kHighest, R"(UseTexture2 on c:\objects\textures\path.bmp)"},
    {kHighest, "SetMaterial Silver"}, {kBelowHighest, "SetMaterial LightBrown"},
    {kAll, "DrawList 2"}, {kHighest, "UseTexture2 off"},
    {kAll, "Translate 0 -21.25 0"},
    {kHighest, R"(UseTexture6 on c:\objects\textures\stonlite.bmp)"}, {kAll, "DrawList 25"},
    {kHighest, "UseTexture6 off"},
    {kAll, "SetMaterial Silver"}, {kAll, "Translate 0 1.25 0"}, {kSpikes, "DrawList 4"},
    {kAll, "Translate 0 20 0"},
    {kTexturedMasonry, R"(UseTexture3 on c:\objects\textures\brick.bmp)"},
    {kAll, "SetMaterial Pewter"}, {kAll, "DrawList 1"}, {kTexturedMasonry, "UseTexture3 off"},
    {kAll, "Translate 0 -20.75 0"}, {kAll, "SetMaterial WoodBrown"},
    {kAll, "DrawList 20"}, {kAll, "DrawList 22"}, {kAll, "DrawList 23"},
    {kTexturedMasonry, R"(UseTexture5 on c:\objects\textures\roof.bmp)"},
    {kAll, "SetMaterial Silver"}, {kAll, "DrawList 21"}, {kTexturedMasonry, "UseTexture5 off"},
    {kTexturedMasonry, R"(UseTexture7 on c:\objects\textures\brick2.bmp)"},
    {kAll, "DrawList 24"}, {kTexturedMasonry, "UseTexture7 off"},
    {kAll, "SetMaterial Ebony"},
    // Gates.
    {kAll, "ResetModelView"}, {kAll, "Scale 2 2 2"},
    {kAll, "DrawList 29"}, {kAll, "DrawList 9"}, {kAll, "DrawList 28"},
    {kAll, "Translate -13.8 4.75 37.62"}, {kAll, "Rotate 0 1 0 30"}, {kAll, "DrawList 131"},
    {kAll, "Rotate 0 1 0 -30"}, {kAll, "Translate 13.8 -4.75 -37.62"},
    {kAll, "Translate -5.349 4.75 37.62"}, {kAll, "Rotate 0 1 0 -30"}, {kAll, "DrawList 80"},
    {kAll, "Rotate 0 1 0 30"},
    {kAll, "ResetModelView"}, {kAll, "Scale 2 2 2"},
    {kAll, "Translate -30.963 -20.4 -31.58"}, {kAll, "Rotate 0 1 0 30"}, {kAll, "DrawList 26"},
    {kAll, "Rotate 0 1 0 -30"}, {kAll, "Translate 30.963 20.4 31.58"},
    {kAll, "Translate -25.5 -20.3 -34.336"}, {kAll, "Rotate 0 1 0 -30"}, {kAll, "DrawList 27"},
    {kAll, "Rotate 0 1 0 30"},
    // Trees.
    {kTrees, "ResetModelView"}, {kTrees, "Scale 2 2 2"},
    {kHighest, R"(UseTexture4 on c:\objects\textures\bark.bmp)"},
    {kHighest, "SetMaterial Silver"}, {kTrees & ~kHighest, "SetMaterial WoodBrown"},
    {kTrees, "Translate -2.4 0 -3.7"}, {kTrees, "DrawList 12"}, {kTrees, "Translate 2.4 0 3.7"},
    {kTrees, "Translate -21.1 0 -16.1"}, {kTrees, "DrawList 12"}, {kTrees, "Translate 21.1 0 16.1"},
    {kTrees, "Translate 10.5 0 -20.1"}, {kTrees, "DrawList 12"}, {kTrees, "Translate -10.5 0 20.1"},
    {kTrees, "Translate 1.9 0 -27.5"}, {kTrees, "DrawList 12"}, {kTrees, "Translate -1.9 0 27.5"},
    {kTrees, "Translate 18.7 0 -24.4"}, {kTrees, "DrawList 12"}, {kTrees, "Translate -18.7 0 24.4"},
    {kTrees, "Translate 13.409 0 -30.404"}, {kTrees, "DrawList 12"}, {kTrees, "Translate -13.409 0 30.404"},
    {kTrees, "Translate 28.1 0 -29.2"}, {kTrees, "DrawList 12"}, {kTrees, "Translate -28.1 0 29.2"},
    {kTrees, "Translate -14.552 0 -26.851"}, {kTrees, "DrawList 12"}, {kTrees, "Translate -14.552 0 26.851"},
    {kTrees, "Translate -30.9 0 -25.7"}, {kTrees, "DrawList 12"}, {kTrees, "Translate 30.9 0 25.7"},
    {kTrees, "Translate 27.168 0 -38.092"}, {kTrees, "DrawList 12"}, {kTrees, "Translate -27.168 0 38.092"},
    {kHighest, "UseTexture4 off"},
    // End.
    {kAll, "SwapBuffer"},
};

// The gate rows of kFrame have 30 and -30 written into their text, so the frame must be drawn with
// that same angle.
TEST(CourtyardFrame, EachLevelMakesExactlyTheDescribedCallsInOrder) {
  // Pairs each level with its bit in the masks. A wrong pair would compare a frame with the rows
  // of another level.
  const std::pair<DetailLevel, unsigned> levels[] = {{DetailLevel::Highest, kHighest},
                                                     {DetailLevel::Medium, kMedium},
                                                     {DetailLevel::Low, kLow},
                                                     {DetailLevel::Lowest, kLowest},
                                                     {DetailLevel::UltraLow, kUltraLow}};
  for (const auto& [level, bit] : levels) {
    std::vector<std::string> expected;
    // Keeps a row when its mask shares the level's bit. For Low, bit 4, the spikes row (1 + 2 + 4
    // = 7) stays and a textured masonry row (1 + 2 = 3) drops out.
    for (const ExpectedCall& c : kFrame)
      if (c.levels & bit) expected.push_back(c.call);
    const std::vector<std::string> actual = Frame(level, 30).calls;
    // The lists are compared as a plain condition, so a failure prints the one place where they
    // part. The check does not stop the test, and the remaining levels still run.
    EXPECT_TRUE(actual == expected) << "level bit " << bit << ", " << FirstDifference(actual, expected);
  }
}

// Highest and Medium are the levels with UseTexture rows in kFrame; at the other three the loop
// would have nothing to check.
TEST(CourtyardFrame, EverySlotSwitchedOnIsSwitchedOffBeforeTheNext) {
  for (DetailLevel level : {DetailLevel::Highest, DetailLevel::Medium}) {
    // Name of the slot now switched on, empty when none is. It carries the state from one call to
    // the next.
    std::string open;
    for (const auto& call : Frame(level).Starting("UseTexture")) {
      // Both "UseTexture6 on c:\..." and "UseTexture6 off" are cut at the first space to
      // "UseTexture6", so an off line can be matched with its on line.
      const std::string slot = call.substr(0, call.find(' '));
      if (call.find(" on ") != std::string::npos) {
        // A slot still open here means two textures would be on at once.
        EXPECT_EQ(open, "") << call;
        open = slot;
      } else {
        // Fails for an off that names another slot, and also for one with nothing open, since open
        // is then empty.
        EXPECT_EQ(open, slot) << call;
        open.clear();
      }
    }
    // Catches a slot left on at the end of the frame, which no later call would reveal.
    EXPECT_EQ(open, "");
  }
}

// Highest is used because it is the level whose rows switch on all seven slots; Medium uses only
// 3, 5 and 7.
TEST(CourtyardFrame, SlotsNameTheirOwnPictures) {
  const std::map<std::string, std::string> expected = {
      {"UseTexture1", "grass.bmp"}, {"UseTexture2", "path.bmp"},  {"UseTexture3", "brick.bmp"},
      {"UseTexture4", "bark.bmp"},  {"UseTexture5", "roof.bmp"},  {"UseTexture6", "stonlite.bmp"},
      {"UseTexture7", "brick2.bmp"}};
  for (const auto& call : Frame(DetailLevel::Highest).Starting("UseTexture")) {
    // Off lines carry no file name, so there is no picture to compare.
    if (call.find(" on ") == std::string::npos) continue;
    const std::string slot = call.substr(0, call.find(' '));
    // Compares the whole line, so folder, spelling and letter case all count. A slot absent from
    // the map makes at() throw, which fails the test too.
    EXPECT_EQ(call, slot + " on c:\\objects\\textures\\" + expected.at(slot));
  }
}

TEST(CourtyardFrame, GateWingsTurnOppositeWaysAboutTheirHinges) {
  // 0 is the closed gate. Negating 0.0f gives negative zero, which the stream prints as "-0", so
  // the expected texts for plus and minus differ even at this angle.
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
  // The rotation list alone does not show where a wing turns, so the full call list is searched
  // for the left wing's draw.
  const auto calls = Frame(DetailLevel::Low, 90).calls;
  const auto wing = std::find(calls.begin(), calls.end(), "DrawList 131");
  // Must stop the test on failure, because the next line steps back from this iterator and reads
  // through it.
  ASSERT_NE(wing, calls.end());
  // Two calls before the draw, with the Rotate between them: the move to the hinge has to precede
  // the rotation for the wing to turn about that point.
  EXPECT_EQ(*(wing - 2), "Translate -13.8 4.75 37.62");
}

TEST(CourtyardFrame, EighthTreeReturnShiftsTheLastTwoCopies) {
  // Holds every call of the frame, not just translations; the loop below sorts them out. The tree
  // rows are the same at Low as at Highest, apart from bark and material.
  const auto translations = Frame(DetailLevel::Low).calls;
  // Sum the translations between the last ResetModelView and each tree draw.
  const auto reset = std::find(translations.rbegin(), translations.rend(), "ResetModelView").base();
  // Running offset since the last reset. base() of the reverse iterator points just after the
  // ResetModelView it found, so the gate translations before it are not counted.
  float x = 0, z = 0;
  std::vector<std::pair<float, float>> stands;
  for (auto it = reset; it != translations.end(); ++it) {
    float tx, ty, tz;
    // sscanf returns 3 only when the word Translate and three numbers match, so Scale and the
    // other calls fall through. The y value is read to reach z but is not summed.
    if (std::sscanf(it->c_str(), "Translate %f %f %f", &tx, &ty, &tz) == 3) {
      x += tx;
      z += tz;
    } else if (*it == "DrawList 12") {
      stands.emplace_back(x, z);
    }
  }
  // Guards the indexes 7 to 9 used below.
  ASSERT_EQ(stands.size(), 10u);
  EXPECT_NEAR(stands[7].first, -14.552f, 1e-4);
  // The eighth tree's return moves by -14.552 again, leaving x at -29.104, so the ninth stands at
  // -29.104 - 30.9 = -60.004.
  EXPECT_NEAR(stands[8].first, -60.004f, 1e-4);
  // The ninth return cancels its own move, so the tenth starts from -29.104 as well: -29.104 +
  // 27.168 = -1.936. The tolerance absorbs float rounding over the long sum.
  EXPECT_NEAR(stands[9].first, -1.936f, 1e-4);
  // In z the eighth return does cancel its move, so the tenth tree keeps its own value.
  EXPECT_NEAR(stands[9].second, -38.092f, 1e-4);
}

TEST(CourtyardModels, TableLoadsTheTwentyThreeFilesRowByRow) {
  struct Row {
    const char* file_name;
    int list;
    bool double_sided;
  };
  const Row expected[] = {
      {R"(c:\objects\models\Walls.geo)", 1, false},     {R"(c:\objects\models\grass.geo)", 3, false},
      {R"(c:\objects\models\path.geo)", 2, false},      {R"(c:\objects\models\spikes.geo)", 4, false},
      {R"(c:\objects\models\gateleft.geo)", 131, true}, {R"(c:\objects\models\gaterigh.geo)", 80, true},
      {R"(c:\objects\models\gatemain.geo)", 9, true},   {R"(c:\objects\models\tree2.geo)", 12, true},
      {R"(c:\objects\models\court.geo)", 25, false},    {R"(c:\objects\models\well-rop.geo)", 20, false},
      {R"(c:\objects\models\well-roo.geo)", 21, true},  {R"(c:\objects\models\well-pos.geo)", 22, false},
      {R"(c:\objects\models\Well-han.geo)", 23, false}, {R"(c:\objects\models\Well-bas.geo)", 24, false},
      {R"(c:\objects\models\gate2lef.geo)", 26, false}, {R"(c:\objects\models\gate2rig.geo)", 27, false},
      {R"(c:\objects\models\gate2mai.geo)", 28, false}, {R"(c:\objects\models\archway.geo)", 29, false},
      {R"(c:\objects\models\liftpalo.geo)", 40, false}, {R"(c:\objects\models\liftparl.geo)", 41, false},
      {R"(c:\objects\models\churchwa.geo)", 42, false}, {R"(c:\objects\models\transpor.geo)", 43, true},
      {R"(c:\objects\models\lamp.geo)", 44, true},
  };
  const auto models = CourtyardModels();
  // Stops on a size mismatch, since the loop indexes both tables with the same i.
  ASSERT_EQ(models.size(), std::size(expected));
  for (size_t i = 0; i < models.size(); ++i) {
    // Adds the row, counted from 1, to each failure message inside the loop.
    SCOPED_TRACE("row " + std::to_string(i + 1));
    // Compares characters, not pointers, and is case-sensitive: "Walls.geo" and "walls.geo" differ
    // here.
    EXPECT_STREQ(models[i].file_name, expected[i].file_name);
    EXPECT_EQ(models[i].list, expected[i].list);
    EXPECT_EQ(models[i].double_sided, expected[i].double_sided);
  }
}

}  // namespace
}  // namespace walkthrough
