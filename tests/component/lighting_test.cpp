// Light records and light 0 on real Mesa.

#include "component/RVX_Vivovoz.h"
#include "tests/support/headless_gl.h"

namespace vivovoz {
namespace {

using testing::ReadMatrix;

std::array<float, 4> LightParameter(GLenum which) {
  std::array<float, 4> v{};
  glGetLightfv(GL_LIGHT0, which, v.data());
  return v;
}

std::array<float, 4> Array(const TVector4& v) { return {v.V[0], v.V[1], v.V[2], v.V[3]}; }

#if defined(RVX_BUILD_WALKTHROUGH)
constexpr float kAmbient = 0.8f;
const TVector4 kFormLightPosition{{-730, 730, 650, 1}};
#else
constexpr float kAmbient = 0.5f;
const TVector4 kFormLightPosition{{1, 10, 10, 1}};
#endif

// Every field of the eight records and the three public defaults, as starting 3D leaves them.
void ExpectStartValues(const RAVAZazidez& rvx) {
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    const TLightRecord& light = rvx.Light(i);
    EXPECT_EQ(light.Number, i);
    EXPECT_FALSE(light.Enabled);
    EXPECT_EQ(Array(light.Diffuse), (std::array<float, 4>{0.8f, 0.8f, 0.8f, 1}));
    EXPECT_EQ(Array(light.Ambient), (std::array<float, 4>{kAmbient, kAmbient, kAmbient, 1}));
    EXPECT_EQ(Array(light.Specular), (std::array<float, 4>{1, 1, 1, 1}));
    EXPECT_EQ(Array(light.Position), (std::array<float, 4>{0, 0, 0, 1}));
  }
  EXPECT_EQ(Array(rvx.DefaultAmbient), (std::array<float, 4>{kAmbient, kAmbient, kAmbient, 1}));
  EXPECT_EQ(Array(rvx.DefaultDiffuse), (std::array<float, 4>{0.8f, 0.8f, 0.8f, 1}));
  EXPECT_EQ(Array(rvx.DefaultSpecular), (std::array<float, 4>{1, 1, 1, 1}));
}

class LightingTest : public ::testing::Test {
 protected:
  void SetUp() override { rvx.SetStart3D(true); }
  platform::EglSurface surface{64, 64};
  RAVAZazidez rvx{surface};
};

TEST_F(LightingTest, StartFillsRecordsAndDefaultsWithoutEnablingLight) {
  ExpectStartValues(rvx);
  EXPECT_FALSE(glIsEnabled(GL_LIGHT0));
}

// A window on which no OpenGL context can be made.
class NoContextSurface : public platform::RenderSurface {
 public:
  bool CreateContext(platform::PixelFormatDescriptor&) override { return false; }
  void MakeCurrent() override {}
  void Present() override {}
  void DeleteContext() override {}
  double DevicePixelRatio() const override { return 1.0; }
};

// Starting is not undone by a missing context: the records and defaults are filled all the
// same, and the form's SetLight then stores its vectors in record 0.
TEST(LightingWithoutContextTest, StartStillFillsRecordsAndDefaults) {
  NoContextSurface surface;
  RAVAZazidez rvx{surface};
  EXPECT_EQ(Array(rvx.DefaultDiffuse), (std::array<float, 4>{0, 0, 0, 0}));
  rvx.SetStart3D(true);
  EXPECT_TRUE(rvx.Start3D());
  ExpectStartValues(rvx);
  rvx.SetLight(true, kFormLightPosition, rvx.DefaultAmbient, rvx.DefaultDiffuse, rvx.DefaultSpecular);
  EXPECT_TRUE(rvx.Light(0).Enabled);
  EXPECT_EQ(Array(rvx.Light(0).Ambient), (std::array<float, 4>{kAmbient, kAmbient, kAmbient, 1}));
  EXPECT_EQ(Array(rvx.Light(0).Position), Array(kFormLightPosition));
}

TEST_F(LightingTest, FormCallHandsOverExactVectorsWithIdentityModelView) {
  rvx.ResetModelView();
  rvx.Translate(5, 6, 7);  // lost: SetLight resets the model-view matrix
  rvx.SetLight(true, kFormLightPosition, rvx.DefaultAmbient, rvx.DefaultDiffuse, rvx.DefaultSpecular);
  EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
  EXPECT_EQ(LightParameter(GL_AMBIENT), (std::array<float, 4>{kAmbient, kAmbient, kAmbient, 1}));
  EXPECT_EQ(LightParameter(GL_DIFFUSE), (std::array<float, 4>{0.8f, 0.8f, 0.8f, 1}));
  EXPECT_EQ(LightParameter(GL_SPECULAR), (std::array<float, 4>{1, 1, 1, 1}));
  // The position is stored in eye coordinates: equal to the argument only under an identity.
  EXPECT_EQ(LightParameter(GL_POSITION), Array(kFormLightPosition));
  testing::Matrix identity{};
  identity[0] = identity[5] = identity[10] = identity[15] = 1;
  EXPECT_EQ(ReadMatrix(GL_MODELVIEW_MATRIX), identity);
}

TEST_F(LightingTest, DisabledCallStoresButDoesNotHandOver) {
  const TVector4 red{{1, 0, 0, 1}}, position{{3, 4, 5, 1}};
  rvx.SetLight(false, position, red, red, red);
  EXPECT_FALSE(glIsEnabled(GL_LIGHT0));
  EXPECT_EQ(Array(rvx.Light(0).Ambient), Array(red));
  EXPECT_EQ(Array(rvx.Light(0).Position), Array(position));
  EXPECT_NE(LightParameter(GL_AMBIENT), Array(red));
  rvx.SetLight(true, position, red, red, red);
  EXPECT_EQ(LightParameter(GL_AMBIENT), Array(red));
  EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
  for (int i = 1; i < 8; ++i)
    EXPECT_EQ(Array(rvx.Light(i).Ambient), (std::array<float, 4>{kAmbient, kAmbient, kAmbient, 1}));
}

}  // namespace
}  // namespace vivovoz
