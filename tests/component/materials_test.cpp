// Material table and SetMaterial on real Mesa.

#include "component/RVX_Vivovoz.h"
#include "tests/support/headless_gl.h"

namespace vivovoz {
namespace {

std::array<float, 4> Front(GLenum which) {
  std::array<float, 4> v{};
  glGetMaterialfv(GL_FRONT, which, v.data());
  return v;
}

class MaterialsTest : public ::testing::Test {
 protected:
  void SetUp() override { rvx.SetStart3D(true); }
  platform::EglSurface surface{16, 16};
  RAVAZazidez rvx{surface};
};

TEST_F(MaterialsTest, GoldSetsAllFiveFrontValues) {
  rvx.SetMaterial("Gold");
  EXPECT_EQ(Front(GL_AMBIENT), (std::array<float, 4>{0.5f, 0.5f, 0, 1}));
  EXPECT_EQ(Front(GL_DIFFUSE), (std::array<float, 4>{0.6f, 0.6f, 0, 1}));
  EXPECT_EQ(Front(GL_SPECULAR), (std::array<float, 4>{1, 1, 1, 1}));
  EXPECT_EQ(Front(GL_EMISSION), (std::array<float, 4>{0.1f, 0.1f, 0, 1}));
  EXPECT_FLOAT_EQ(Front(GL_SHININESS)[0], 10);
  // The back face keeps OpenGL's defaults.
  std::array<float, 4> back{};
  glGetMaterialfv(GL_BACK, GL_AMBIENT, back.data());
  EXPECT_EQ(back, (std::array<float, 4>{0.2f, 0.2f, 0.2f, 1}));
}

TEST_F(MaterialsTest, NamesMatchExactlyOrChangeNothing) {
  rvx.SetMaterial("Ruby");
  const auto ruby = Front(GL_DIFFUSE);
  for (const char* name : {"gold", "Gold ", "", "ruby", "WoodBrown "}) {
    rvx.SetMaterial(name);
    EXPECT_EQ(Front(GL_DIFFUSE), ruby) << '"' << name << '"';
  }
}

TEST_F(MaterialsTest, EachBuildHasItsOwnTable) {
  rvx.SetMaterial("Emerald");
#if defined(RVX_BUILD_WALKTHROUGH)
  EXPECT_EQ(rvx.Materials().size(), 13u);
  EXPECT_FLOAT_EQ(Front(GL_AMBIENT)[1], 0.17545f);
  EXPECT_FLOAT_EQ(Front(GL_SHININESS)[0], 12.8f);
  rvx.SetMaterial("DarkGreen");
  EXPECT_FLOAT_EQ(Front(GL_DIFFUSE)[1], 0.31424f);
#else
  EXPECT_EQ(rvx.Materials().size(), 10u);
  EXPECT_FLOAT_EQ(Front(GL_AMBIENT)[1], 0.1745f);
  EXPECT_FLOAT_EQ(Front(GL_SHININESS)[0], 76.8f);
  for (const char* missing : {"WoodBrown", "LightBrown", "DarkGreen"}) {
    rvx.SetMaterial(missing);
    EXPECT_FLOAT_EQ(Front(GL_AMBIENT)[1], 0.1745f) << missing;
  }
#endif
}

}  // namespace
}  // namespace vivovoz
