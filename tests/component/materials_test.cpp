// Material table and SetMaterial on real Mesa.

#include <string>
#include <vector>

#include "component/RVX_Vivovoz.h"
#include "tests/support/headless_gl.h"

namespace vivovoz {
namespace {

// GL_SHININESS fills only the first element; the other three keep the zeros of the initialiser, so
// shininess is read as Front(...)[0].
std::array<float, 4> Front(GLenum which) {
  std::array<float, 4> v{};
  glGetMaterialfv(GL_FRONT, which, v.data());
  return v;
}

// gtest builds a new fixture for each test. The surface is declared before the component because
// members are constructed in declaration order and rvx takes the surface; destruction runs the
// other way, so rvx goes first.
class MaterialsTest : public ::testing::Test {
 protected:
  void SetUp() override { rvx.SetStart3D(true); }
  platform::EglSurface surface{16, 16};
  RAVAZazidez rvx{surface};
};

using Rgba = std::array<float, 4>;

// Rows are filled by position, so reordering these fields would silently shift values between
// ambient, diffuse, specular and emission, which share one type.
struct MaterialRow {
  const char* name;
  Rgba ambient, diffuse, specular, emission;
  float shininess;
};

// The build's whole table, in table order, as the material list states it.
#if defined(RVX_BUILD_WALKTHROUGH)
const MaterialRow kTable[] = {
    {"Gold", {0.5f, 0.5f, 0, 1}, {0.6f, 0.6f, 0, 1}, {1, 1, 1, 1}, {0.1f, 0.1f, 0, 1}, 10},
    {"Silver", {0.4f, 0.4f, 0.4f, 1}, {0.8f, 0.8f, 0.8f, 1}, {1, 1, 1, 1}, {0.1f, 0.15f, 0.1f, 1}, 20},
    {"Pewter", {0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.7f, 1}, {1, 1, 1, 1}, {0.07f, 0.07f, 0.07f, 1}, 70},
    {"Chalk", {0.1f, 0.1f, 0.1f, 1}, {0.75f, 0.75f, 0.75f, 1}, {0, 0, 0, 1}, {0.1f, 0.1f, 0.1f, 1}, 128},
    {"Ebony", {0, 0, 0, 1}, {0, 0, 0, 1}, {1, 1, 1, 1}, {0, 0, 0, 1}, 10},
    {"WoodBrown", {0.15f, 0.07f, 0, 1}, {0.15f, 0.09f, 0, 1}, {0.5f, 0.5f, 0.5f, 1}, {0, 0, 0, 1}, 60},
    {"BluePlastic", {0.1f, 0.1f, 0.5f, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, {0.05f, 0.05f, 0.17f, 1}, 60},
    {"ShinyBrass", {0.5f, 0.21f, 0.06f, 1}, {1, 0.5f, 0.3f, 1}, {1, 1, 1, 1}, {0.08f, 0.03f, 0.01f, 1}, 60},
    {"BlackRubber", {0.02f, 0.02f, 0.02f, 1}, {0.01f, 0.01f, 0.01f, 1}, {0.4f, 0.4f, 0.4f, 1}, {0, 0, 0, 1}, 10},
    {"Emerald", {0.0215f, 0.17545f, 0.0215f, 1}, {0.07568f, 0.61424f, 0.07568f, 1}, {0.633f, 0.727811f, 0.633f, 1},
     {0, 0, 0, 1}, 12.8f},
    {"LightBrown", {0.8f, 0.5f, 0, 1}, {0.8f, 0.5f, 0, 1}, {0.5f, 0.5f, 0.5f, 1}, {0, 0, 0, 1}, 60},
    {"DarkGreen", {0.0115f, 0.08545f, 0.0115f, 1}, {0.03568f, 0.31424f, 0.03568f, 1}, {0.633f, 0.727811f, 0.633f, 1},
     {0, 0, 0, 1}, 12.8f},
    {"Ruby", {0.1745f, 0.01175f, 0.01175f, 1}, {0.61424f, 0.04136f, 0.04136f, 1},
     {0.727811f, 0.626959f, 0.626959f, 1}, {0, 0, 0, 1}, 76.8f},
};
#else
// Ten rows: WoodBrown, LightBrown and DarkGreen are absent, and Emerald differs from the
// walk-through row in ambient green (0.1745 against 0.17545) and shininess (76.8 against 12.8).
// Edit the two tables separately.
const MaterialRow kTable[] = {
    {"Gold", {0.5f, 0.5f, 0, 1}, {0.6f, 0.6f, 0, 1}, {1, 1, 1, 1}, {0.1f, 0.1f, 0, 1}, 10},
    {"Silver", {0.4f, 0.4f, 0.4f, 1}, {0.8f, 0.8f, 0.8f, 1}, {1, 1, 1, 1}, {0.1f, 0.15f, 0.1f, 1}, 20},
    {"Pewter", {0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.7f, 1}, {1, 1, 1, 1}, {0.07f, 0.07f, 0.07f, 1}, 70},
    {"Chalk", {0.1f, 0.1f, 0.1f, 1}, {0.75f, 0.75f, 0.75f, 1}, {0, 0, 0, 1}, {0.1f, 0.1f, 0.1f, 1}, 128},
    {"Ebony", {0, 0, 0, 1}, {0, 0, 0, 1}, {1, 1, 1, 1}, {0, 0, 0, 1}, 10},
    {"BluePlastic", {0.1f, 0.1f, 0.5f, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, {0.05f, 0.05f, 0.17f, 1}, 60},
    {"ShinyBrass", {0.5f, 0.21f, 0.06f, 1}, {1, 0.5f, 0.3f, 1}, {1, 1, 1, 1}, {0.08f, 0.03f, 0.01f, 1}, 60},
    {"BlackRubber", {0.02f, 0.02f, 0.02f, 1}, {0.01f, 0.01f, 0.01f, 1}, {0.4f, 0.4f, 0.4f, 1}, {0, 0, 0, 1}, 10},
    {"Emerald", {0.0215f, 0.1745f, 0.0215f, 1}, {0.07568f, 0.61424f, 0.07568f, 1}, {0.633f, 0.727811f, 0.633f, 1},
     {0, 0, 0, 1}, 76.8f},
    {"Ruby", {0.1745f, 0.01175f, 0.01175f, 1}, {0.61424f, 0.04136f, 0.04136f, 1},
     {0.727811f, 0.626959f, 0.626959f, 1}, {0, 0, 0, 1}, 76.8f},
};
#endif

// Every row, read back from OpenGL after SetMaterial: each of the five front values is set
// (over a sentinel written before), and the back face keeps OpenGL's defaults.
TEST_F(MaterialsTest, EveryRowSetsAllFiveFrontValuesOfTheBuildsTable) {
  // Comparing whole name lists catches a missing, extra or reordered record, which the loop over
  // kTable below could not see.
  std::vector<std::string> names;
  for (const TMaterialRecord& record : rvx.Materials()) names.push_back(record.MaterialName);
  std::vector<std::string> expected_names;
  for (const MaterialRow& row : kTable) expected_names.push_back(row.name);
  EXPECT_EQ(names, expected_names);

  // No row uses these values, so one that SetMaterial skipped shows up. Without them, Ebony's
  // emission (0, 0, 0, 1) would match OpenGL's default even if it were never sent. As shininess
  // only the first number counts, and 0.25 lies within the allowed 0 to 128.
  const Rgba sentinel = {0.25f, 0.375f, 0.625f, 0.5f};
  for (const MaterialRow& row : kTable) {
    SCOPED_TRACE(row.name);
    for (GLenum which : {GL_AMBIENT, GL_DIFFUSE, GL_SPECULAR, GL_EMISSION, GL_SHININESS})
      glMaterialfv(GL_FRONT, which, sentinel.data());
    rvx.SetMaterial(row.name);
    // Exact comparison works because material values come back as the floats that were sent; a
    // table literal must therefore round to the same float as the component's.
    EXPECT_EQ(Front(GL_AMBIENT), row.ambient);
    EXPECT_EQ(Front(GL_DIFFUSE), row.diffuse);
    EXPECT_EQ(Front(GL_SPECULAR), row.specular);
    EXPECT_EQ(Front(GL_EMISSION), row.emission);
    EXPECT_EQ(Front(GL_SHININESS)[0], row.shininess);
    // The sentinel went to GL_FRONT only, so the back ambient still holds OpenGL's initial value
    // here unless SetMaterial addressed both faces.
    std::array<float, 4> back{};
    glGetMaterialfv(GL_BACK, GL_AMBIENT, back.data());
    EXPECT_EQ(back, (Rgba{0.2f, 0.2f, 0.2f, 1}));
  }
}

TEST_F(MaterialsTest, NamesMatchExactlyOrChangeNothing) {
  rvx.SetMaterial("Ruby");
  // The reference is read back rather than taken from kTable, so this test depends only on whether
  // later calls change it. Matching "gold" without regard to case, for instance, would turn the
  // diffuse colour into (0.6, 0.6, 0, 1).
  const auto ruby = Front(GL_DIFFUSE);
  for (const char* name : {"gold", "Gold ", "", "ruby", "WoodBrown "}) {
    rvx.SetMaterial(name);
    EXPECT_EQ(Front(GL_DIFFUSE), ruby) << '"' << name << '"';
  }
}

#if defined(RVX_BUILD_INVENTORY)
TEST_F(MaterialsTest, WalkthroughOnlyNamesChangeNothingInTheInventoryBuild) {
  // Emerald gives a known ambient colour to hold on to: accepting DarkGreen, say, would replace
  // its green 0.1745 with the walk-through build's 0.08545.
  rvx.SetMaterial("Emerald");
  for (const char* missing : {"WoodBrown", "LightBrown", "DarkGreen"}) {
    rvx.SetMaterial(missing);
    EXPECT_EQ(Front(GL_AMBIENT), (Rgba{0.0215f, 0.1745f, 0.0215f, 1})) << missing;
  }
}
#endif

}  // namespace
}  // namespace vivovoz
