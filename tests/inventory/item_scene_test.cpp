// What each item frame draws: the turning angle from frame to frame, the index dispatch, and
// per item the materials, textures and where the accumulated transforms put each shape.

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "inventory/item_scene.h"
#include "tests/inventory/recording_item_view.h"

namespace inventory {
namespace {

using testing::RecordingItemView;

// Runs DrawItem against a view that only records, then compares the recorded calls and the places
// the shapes land with fixed expectations. TrackingView passes each call on to RecordingItemView,
// which keeps it as text, and alongside multiplies up its own model-view matrix, so a test can ask
// for a call's wording through calls or Starting and for a shape's position through placed. Frame
// draws one item into a fresh view. The spin tests instead keep one spin variable across several
// frames, because DrawItem advances it as it draws.
struct Point {
  double x, y, z;
};

// Records the calls and also follows the model-view matrix as the component would, noting for
// every shape or list drawn the material in force, where its origin lands and which way its
// local Y axis points.
class TrackingView : public RecordingItemView {
 public:
  // One drawn shape or list, frozen at the moment of the call, so later transforms do not alter
  // it. Both points are in the coordinates that hold after the last ResetModelView; the camera is
  // not part of them. The y_axis is a direction: its y is 1 for an upright shape and 0 for one
  // lying flat.
  struct Placed {
    std::string call;
    std::string material;
    Point origin;
    Point y_axis;
  };
  std::vector<Placed> placed;

  void ResetModelView() {
    RecordingItemView::ResetModelView();
    m_ = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
  }
  void Translate(float x, float y, float z) {
    RecordingItemView::Translate(x, y, z);
    // Multiplies on the right, as OpenGL does: the offset is taken along the current local axes,
    // so a translation after a rotation moves in the rotated direction. Only the last column
    // changes, and each row reads just its own entries, so updating in place is fine.
    for (int r = 0; r < 3; ++r) m_[r * 4 + 3] += m_[r * 4] * x + m_[r * 4 + 1] * y + m_[r * 4 + 2] * z;
  }
  void Rotate(float x, float y, float z, float angle) {
    RecordingItemView::Rotate(x, y, z, angle);
    // The axis may have any length but zero, since it is divided by its length before the
    // axis-angle formula uses it.
    const double len = std::sqrt(double(x) * x + double(y) * y + double(z) * z);
    const double ux = x / len, uy = y / len, uz = z / len, a = angle * M_PI / 180, c = std::cos(a), s = std::sin(a);
    const double r[3][3] = {{c + ux * ux * (1 - c), ux * uy * (1 - c) - uz * s, ux * uz * (1 - c) + uy * s},
                            {uy * ux * (1 - c) + uz * s, c + uy * uy * (1 - c), uy * uz * (1 - c) - ux * s},
                            {uz * ux * (1 - c) - uy * s, uz * uy * (1 - c) + ux * s, c + uz * uz * (1 - c)}};
    // Starts from a copy because every new entry of a row needs all three old entries of that row.
    // The copy also carries the fourth column over unchanged: a rotation turns what is drawn later
    // but leaves the current origin where it is.
    std::array<double, 12> out = m_;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) out[i * 4 + j] = m_[i * 4] * r[0][j] + m_[i * 4 + 1] * r[1][j] + m_[i * 4 + 2] * r[2][j];
    m_ = out;
  }
  void SetMaterial(const std::string& name) {
    RecordingItemView::SetMaterial(name);
    material_ = name;
  }
  // Each draw method notes the placement first and then records the call, so placed holds the
  // shapes in drawing order, while calls holds them in between the transforms and materials.
  void DrawList(int list) { Place("DrawList " + std::to_string(list)), RecordingItemView::DrawList(list); }
  void DrawCube(double v) { Place("DrawCube"), RecordingItemView::DrawCube(v); }
  void DrawSphere(double v) { Place("DrawSphere"), RecordingItemView::DrawSphere(v); }
  void DrawCylinder(double a, double b) { Place("DrawCylinder"), RecordingItemView::DrawCylinder(a, b); }
  void DrawTorus(double a, double b) { Place("DrawTorus"), RecordingItemView::DrawTorus(a, b); }
  void DrawTetrahedron(double v) { Place("DrawTetrahedron"), RecordingItemView::DrawTetrahedron(v); }
  void DrawOctahedron(double v) { Place("DrawOctahedron"), RecordingItemView::DrawOctahedron(v); }
  void DrawIcosahedron(double v) { Place("DrawIcosahedron"), RecordingItemView::DrawIcosahedron(v); }
  void DrawDodecahedron(double v) { Place("DrawDodecahedron"), RecordingItemView::DrawDodecahedron(v); }
  void DrawBox(double a, double b, double c) { Place("DrawBox"), RecordingItemView::DrawBox(a, b, c); }
  void DrawTriangle(const vivovoz::TTriangle& t) { Place("DrawTriangle"), RecordingItemView::DrawTriangle(t); }

 private:
  void Place(const std::string& call) {
    // Column 3 of the matrix is where the local origin lands, and column 1 is where the local Y
    // direction points.
    placed.push_back({call, material_, {m_[3], m_[7], m_[11]}, {m_[1], m_[5], m_[9]}});
  }
  std::array<double, 12> m_{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};  // rows of the 3x4 matrix
  std::string material_ = "(none)";
};

TrackingView Frame(int item, float spin = 0) {
  TrackingView view;
  // DrawItem advances the spin it is given; here that is the by-value parameter, so the caller's
  // value stays as it was and the frame shows the angle passed in.
  DrawItem(view, item, spin);
  return view;
}

// The angle of the turning rotation (the first Rotate of the frame).
float TurnAngle(const RecordingItemView& view) {
  // A recorded call such as "Rotate 0 1 0 30" ends with its angle, so the text after the last
  // space is parsed, giving 30. If the frame has no rotation, at(0) throws and the test fails.
  const std::string rotate = view.Starting("Rotate ").at(0);
  return std::stof(rotate.substr(rotate.rfind(' ') + 1));
}

void ExpectAt(const Point& expected, const Point& actual, const std::string& what) {
  EXPECT_NEAR(expected.x, actual.x, 1e-4) << what;
  EXPECT_NEAR(expected.y, actual.y, 1e-4) << what;
  EXPECT_NEAR(expected.z, actual.z, 1e-4) << what;
}

TEST(ItemSpin, SuccessiveFramesTurnByTheAngleBeforeEachStep) {
  struct Case {
    int item;
    float start;
    std::vector<float> turns;  // the first frames' turning angles, signed as drawn
  };
  std::vector<float> from_zero;
  // The angles 0, 10 and so on up to 360, then 10 and 20: 360 is still drawn, and the frame after
  // it shows 10, not 0.
  for (int a = 0; a <= 360; a += 10) from_zero.push_back(static_cast<float>(a));
  from_zero.push_back(10);
  from_zero.push_back(20);
  // The cases pin down what happens when a step would pass 360. Item 2 at 351 would reach 361 and
  // draws -10 next, so the angle restarts and the excess of 1 is not carried over. Item 5 restarts
  // at 1 instead, from 351 as well as from 360. Items 2 and 4 draw the spin negated.
  const Case cases[] = {
      {0, 0, from_zero},
      {5, 350, {350, 360, 1, 11, 21}},
      {5, 341, {341, 351, 1}},
      {2, 351, {-351, -10, -20}},
      {4, 360, {-360, -10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("item " + std::to_string(c.item) + " from " + std::to_string(c.start));
    float spin = c.start;
    for (size_t frame = 0; frame < c.turns.size(); ++frame) {
      // A new view for each frame, as TurnAngle reads the first rotation recorded; spin stays
      // outside the loop so that each frame continues from the last.
      RecordingItemView view;
      DrawItem(view, c.item, spin);
      EXPECT_EQ(TurnAngle(view), c.turns[frame]) << "frame " << frame;
    }
  }
}

TEST(ItemSpin, ItemFiveSettlesOnOneToThreeHundredFiftyOne) {
  float spin = 1;
  // From 1 the 36 frames draw 1, 11 and so on up to 351; the step after 351 returns to 1, which
  // closes the cycle.
  for (int k = 0; k < 36; ++k) {
    RecordingItemView view;
    DrawItem(view, 5, spin);
    EXPECT_EQ(TurnAngle(view), 1.0f + 10.0f * k);
  }
  EXPECT_EQ(spin, 1.0f);
}

TEST(ItemDispatch, IndicesOutsideZeroToFiveDrawNothingAndKeepTheSpin) {
  // 6 and -6 would both become item 0 if the index were reduced modulo six, so they show that it
  // is not.
  for (int index : {6, 7, -1, -6, INT_MAX, INT_MIN}) {
    SCOPED_TRACE(index);
    float spin = 123;
    RecordingItemView view;
    DrawItem(view, index, spin);
    EXPECT_TRUE(view.calls.empty());
    EXPECT_EQ(spin, 123.0f);
  }
  for (int index = 0; index <= 5; ++index) {
    float spin = 0;
    RecordingItemView view;
    DrawItem(view, index, spin);
    EXPECT_EQ(view.calls.front(), "ResetModelView") << index;
    EXPECT_EQ(spin, 10.0f) << index;
  }
}

TEST(ItemScene, EveryItemSetsAMaterialBeforeItsFirstShapeAndLeavesTexturingOff) {
  for (int item = 0; item <= 5; ++item) {
    SCOPED_TRACE(item);
    const TrackingView view = Frame(item, 40);
    ASSERT_FALSE(view.placed.empty());
    EXPECT_NE(view.placed.front().material, "(none)");
    // The prefix "Use" matches both UseTexture and UseGeneratedTexture. Only the last such call
    // counts, since texturing left on would carry over into whatever is drawn next; an item that
    // never textures keeps "none".
    std::string last_texture_call = "none";
    for (const auto& call : view.calls)
      if (call.rfind("Use", 0) == 0) last_texture_call = call;
    EXPECT_TRUE(last_texture_call == "none" || last_texture_call.find(" off") != std::string::npos) << last_texture_call;
  }
}

TEST(ItemScene, BallAndChainHangsItsLinksBelowTheTurningTetrahedra) {
  const TrackingView view = Frame(0, 30);
  ASSERT_EQ(view.placed.size(), 12u);
  EXPECT_EQ(view.calls[1], "Translate 0 1.2 0");
  EXPECT_EQ(view.calls[2], "Rotate 0 1 0 30");
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(view.placed[i].call, "DrawTetrahedron");
    EXPECT_EQ(view.placed[i].material, "Gold");
  }
  EXPECT_EQ(view.Starting("DrawTetrahedron 1.2").size(), 4u);
  EXPECT_EQ(view.placed[4].material, "Silver");
  // Links 1 below the cylinder's centre, then each 0.3 on from the last; the fourth link tilts
  // by 30 degrees, and the tilt carries on to the links after it.
  const double straight_y[] = {0.2, -0.1, -0.4, -0.7};
  for (int i = 0; i < 6; ++i) {
    const auto& link = view.placed[5 + i];
    EXPECT_EQ(link.call, "DrawTorus");
    EXPECT_EQ(link.material, "Gold");
    // The whole chain starts at y = 1.2, so the first link lies at 1.2 - 1 = 0.2. The fourth is
    // still on the straight line at -0.7, as its tilt turns it about its own origin. The two after
    // it leave the line and are checked by distance alone.
    if (i < 4) ExpectAt({0, straight_y[i], 0}, link.origin, "link " + std::to_string(i));
    if (i > 0) {
      const Point& prev = view.placed[4 + i].origin;
      EXPECT_NEAR(std::hypot(link.origin.x - prev.x, link.origin.y - prev.y, link.origin.z - prev.z), 0.3, 1e-5);
    }
    EXPECT_NEAR(link.y_axis.y, i < 3 ? 1.0 : std::cos(M_PI / 6), 1e-5) << "link " << i;
  }
  // Entries 8 and 10 are the fourth and the last link: the tilted end must still hang downwards.
  EXPECT_LT(view.placed[10].origin.y, view.placed[8].origin.y);
  EXPECT_EQ(view.Starting("DrawTorus 0.1 0.3").size(), 1u);
  EXPECT_EQ(view.Starting("DrawTorus 0.07 0.25").size(), 5u);
  EXPECT_EQ(view.placed[11].material, "ShinyBrass");
  EXPECT_EQ(view.calls.back(), "DrawCylinder 0.25 1.3");
  EXPECT_TRUE(view.Starting("Use").empty());
}

TEST(ItemScene, CandleStandsOnTheSticksInPewterWithTheWaxTexture) {
  const TrackingView view = Frame(1, 20);
  const std::vector<std::string> expected = {
      "ResetModelView",        "SetMaterial Pewter", "Translate 0 0 -10",     "Rotate 0 1 0 -20",
      "Rotate 1 0 0 -90",      "DrawList 2",         "SetMaterial ebony",     "UseTexture on yum.BMP",
      "DrawList 1",            "UseGeneratedTexture off "};
  // The whole sequence is compared because the order matters: the turn comes before the tilt, so
  // the model is tipped first and then turned about the upright axis. The "off" entry ends in a
  // space because the recorder writes an empty file name after it.
  EXPECT_EQ(view.calls, expected);
  // Tipped back by a quarter turn: the lists' Y axis lies flat.
  EXPECT_NEAR(view.placed[0].y_axis.y, 0, 1e-6);
}

TEST(ItemScene, TenShapesLandWhereTheirTranslationsAddUpTo) {
  const TrackingView view = Frame(2, 0);
  struct Expected {
    const char* call;
    const char* material;
    Point at;  // in the turning frame
  };
  const Expected expected[] = {
      {"DrawIcosahedron", "Gold", {0, 0, 0}},        {"DrawCube", "Silver", {-2, 0, 0}},
      {"DrawIcosahedron", "Ebony", {2, 0, 0}},       {"DrawDodecahedron", "ShinyBrass", {4, 0, 0}},
      {"DrawOctahedron", "Pewter", {-4, 0, 0}},      {"DrawTorus", "Chalk", {-2, 2, 0}},
      {"DrawTetrahedron", "BluePlastic", {-2, -2, 0}}, {"DrawSphere", "BlackRubber", {-2, -2, 2}},
      {"DrawSphere", "Emerald", {-2, 2, 2}},         {"DrawSphere", "Ruby", {-2, 0, 2}},
  };
  ASSERT_EQ(view.placed.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(view.placed[i].call, expected[i].call) << i;
    EXPECT_EQ(view.placed[i].material, expected[i].material) << i;
    const Point& o = view.placed[i].origin;
    // With a spin of 0 the turning frame differs from the recorded one only by 5 along Z, which is
    // added back here.
    ExpectAt(expected[i].at, {o.x, o.y, o.z + 5}, expected[i].call);
  }
  // The spin is negated before it is passed on, and a float zero negated prints as -0.
  EXPECT_EQ(view.calls[3], "Rotate 1 0 0 -0");
  EXPECT_EQ(view.Starting("DrawTorus 0.3 1").size(), 1u);
}

TEST(ItemScene, GardenStandsOnAnEbonyBoxBetweenGoldPillarsWithCrossbars) {
  const TrackingView view = Frame(3, 0);
  // Only the model is grass-textured; texturing goes off before the box.
  EXPECT_EQ(view.calls[1], "SetMaterial Silver");
  EXPECT_EQ(view.calls[2], "UseTexture on grass.bmp");
  ASSERT_EQ(view.placed.size(), 15u);
  EXPECT_EQ(view.placed[0].call, "DrawList 3");
  ExpectAt({0, -1.5, -8}, view.placed[0].origin, "model");
  EXPECT_EQ(view.calls[6], "UseTexture off ");
  EXPECT_EQ(view.placed[1].material, "Ebony");
  ExpectAt({0, -5, -8.6}, view.placed[1].origin, "box");
  EXPECT_EQ(view.Starting("DrawBox 8 1 8").size(), 1u);
  for (size_t i = 2; i < view.placed.size(); ++i) EXPECT_EQ(view.placed[i].material, "Gold") << i;
  // Relative to the model's origin (0, -1.5, -8).
  const Point pillars[] = {{3.6, 4.5, 3.15}, {3.6, 4.5, -4.35}, {-3.6, 4.5, -4.35}, {-3.6, 4.5, 3.15}};
  for (int i = 0; i < 4; ++i) {
    const auto& p = view.placed[3 + i];
    EXPECT_EQ(p.call, "DrawCylinder");
    // Adding 1.5 and 8 takes the model's origin away again: a pillar recorded at (3.6, 3, -4.85)
    // becomes (3.6, 4.5, 3.15). Entries 3 to 6 are the pillars, 7 to 10 their balls in the same
    // order, and 11 to 14 the crossbars.
    ExpectAt(pillars[i], {p.origin.x, p.origin.y + 1.5, p.origin.z + 8}, "pillar " + std::to_string(i));
    EXPECT_NEAR(p.y_axis.y, 1, 1e-6) << "pillars stand upright";
    const auto& ball = view.placed[7 + i];
    EXPECT_EQ(ball.call, "DrawSphere");
    EXPECT_NEAR(ball.origin.y + 1.5, 5.8, 1e-4);
  }
  for (size_t i = 11; i < 15; ++i) {
    EXPECT_EQ(view.placed[i].call, "DrawCylinder");
    EXPECT_NEAR(view.placed[i].y_axis.y, 0, 1e-6) << "crossbar " << i << " lies flat";
  }
  EXPECT_EQ(view.Starting("DrawCylinder 0.15 8.7").size(), 4u);
  EXPECT_EQ(view.Starting("DrawCylinder 0.15 7.5").size(), 4u);
}

TEST(ItemScene, MarbleSphereCirclesTheAxisAtRootTwo) {
  for (float spin : {0.0f, 90.0f, 200.0f}) {
    SCOPED_TRACE(spin);
    const TrackingView view = Frame(4, spin);
    ASSERT_EQ(view.placed.size(), 1u);
    const Point o = view.placed[0].origin;
    EXPECT_NEAR(std::hypot(o.x, o.z), std::sqrt(2.0), 1e-5);
    EXPECT_NEAR(o.y, 0, 1e-6);
    // Turned by -spin about Y from (-1, 0, -1).
    const double a = -spin * M_PI / 180;
    // The usual rotation about Y applied to (-1, 0, -1). For a spin of 90 the cosine is 0 and the
    // sine -1, which puts the sphere at (1, 0, -1).
    ExpectAt({-std::cos(a) - std::sin(a), 0, std::sin(a) - std::cos(a)}, o, "sphere");
    EXPECT_EQ(view.placed[0].material, "Silver");
    EXPECT_EQ(view.Starting("UseGeneratedTexture"),
              (std::vector<std::string>{"UseGeneratedTexture on wmarble.bmp", "UseGeneratedTexture off "}));
  }
}

TEST(ItemScene, TriangleFacesTheViewerThreeUnitsCloser) {
  const TrackingView view = Frame(5, 350);
  const std::vector<std::string> expected = {
      "ResetModelView",
      "Translate 0 0 3",
      "Rotate 0 0 1 350",
      "UseTexture on apoc.bmp",
      "SetMaterial Silver",
      "DrawTriangle 0 0.5 0 -0.5 -0.5 0 0.5 -0.5 0",
      "UseTexture off ",
  };
  // The turn is about Z, so the triangle spins within its own plane and never shows its edge.
  EXPECT_EQ(view.calls, expected);
}

}  // namespace
}  // namespace inventory
