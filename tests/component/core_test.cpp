// Component core on real Mesa: context life cycle, properties, viewport, camera, transforms.

#include <cmath>

#include "component/RVX_Vivovoz.h"
#include "tests/support/headless_gl.h"

namespace vivovoz {
namespace {

using testing::ExpectMatrixNear;
using testing::Matrix;
using testing::ReadMatrix;

// An EGL surface that counts the contexts it is asked for.
class CountingSurface : public platform::EglSurface {
 public:
  using EglSurface::EglSurface;
  // The count goes up before the real call, so an attempt that fails to make a context is counted
  // too.
  bool CreateContext(platform::PixelFormatDescriptor& pfd) override {
    ++contexts_created;
    return EglSurface::CreateContext(pfd);
  }
  int contexts_created = 0;
};

#if defined(RVX_BUILD_WALKTHROUGH)
// The far plane depends on the build macro, so the tests must be built with the same setting as
// the component they check.
constexpr double kFar = 500.0;
#else
constexpr double kFar = 200.0;
#endif

// gluPerspective(65, aspect, 1, far) written out, with cot(32.5 degrees) = 1.5696855771174902.
Matrix ExpectedPerspective(double aspect) {
  // Entries are column-major, as OpenGL stores them. For aspect 4/3 and a far plane of 200, m[0]
  // is about 1.1773, m[10] is 201 / -199 = -1.01005 and m[14] is 400 / -199 = -2.01005. The -1 in
  // m[11] puts the negated eye depth into w for the perspective divide.
  const double f = 1.5696855771174902;
  Matrix m{};
  m[0] = static_cast<float>(f / aspect);
  m[5] = static_cast<float>(f);
  m[10] = static_cast<float>((kFar + 1) / (1 - kFar));
  m[11] = -1;
  m[14] = static_cast<float>(2 * kFar / (1 - kFar));
  return m;
}

// The surface is declared before the component built on it, so it is constructed first and
// destroyed last. 3D is not started here; a test that needs a context starts it itself.
class CoreTest : public ::testing::Test {
 protected:
  CountingSurface surface{640, 480};
  RAVAZazidez rvx{surface};
};

TEST_F(CoreTest, StartingTwiceMakesOneContextAndFalseNeverStops) {
  rvx.SetStart3D(false);
  EXPECT_FALSE(rvx.Start3D());
  EXPECT_EQ(surface.contexts_created, 0);
  rvx.SetStart3D(true);
  rvx.SetStart3D(true);
  rvx.SetStart3D(false);
  EXPECT_TRUE(rvx.Start3D());
  EXPECT_EQ(surface.contexts_created, 1);
  EXPECT_TRUE(surface.HasContext());
}

// Lighting is on while light 0 stays off, because only an enabling SetLight call switches that
// light on.
TEST_F(CoreTest, StartSetsPixelFormatRequestAndFixedState) {
  rvx.SetStart3D(true);
  EXPECT_EQ(rvx.PixelFormatDesc().nSize, 40);
  EXPECT_EQ(rvx.PixelFormatDesc().dwFlags, 37u);
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
  EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
  EXPECT_FALSE(glIsEnabled(GL_LIGHT0));
  GLint value = 0;
  glGetIntegerv(GL_SHADE_MODEL, &value);
  EXPECT_EQ(value, GL_SMOOTH);
  glGetIntegerv(GL_CULL_FACE_MODE, &value);
  EXPECT_EQ(value, GL_BACK);
  glGetIntegerv(GL_FRONT_FACE, &value);
  EXPECT_EQ(value, GL_CCW);
}

// Each case gets its own surface and component. Zero red or green is not written at all, so the
// first case also checks that those properties start at zero.
TEST_F(CoreTest, ClearColourComesFromStoredPropertiesOfEachForm) {
  struct Case {
    float red, green, blue;
  };
  for (const Case c : {Case{0, 0, 0.1f}, Case{0.55f, 0.7f, 0.8f}}) {
    CountingSurface s(64, 64);
    RAVAZazidez component(s);
    if (c.red != 0) component.SetBack_Red(c.red);
    if (c.green != 0) component.SetBack_Green(c.green);
    component.SetBack_Blue(c.blue);
    component.SetSwapTheBuffer(false);
    component.SetStart3D(true);
    const auto colour = testing::ReadFloat4(GL_COLOR_CLEAR_VALUE);
    EXPECT_FLOAT_EQ(colour[0], c.red);
    EXPECT_FLOAT_EQ(colour[1], c.green);
    EXPECT_FLOAT_EQ(colour[2], c.blue);
    EXPECT_FLOAT_EQ(colour[3], 1.0f);
  }
}

// No ClearScene comes between the write and the read, so the setter itself has to clear the
// picture.
TEST_F(CoreTest, BackgroundWrittenAfterStartClearsAtOnce) {
  rvx.SetStart3D(true);
  rvx.SetBack_Green(1.0f);
  const auto pixels = surface.ReadPixelsRGB();
  EXPECT_EQ(pixels[0], 0);
  EXPECT_EQ(pixels[1], 255);
  EXPECT_FALSE(rvx.SwapTheBuffer());
}

TEST_F(CoreTest, FrameClearedToWalkthroughBackgroundReadsBack) {
  rvx.SetBack_Blue(0.1f);
  rvx.SetStart3D(true);
  rvx.ClearScene();
  rvx.SwapBuffer();
  const auto pixels = surface.ReadPixelsRGB();
  // Pixels are packed as three bytes each, row by row: row 240, column 320 is pixel 153920, which
  // starts at byte 461760.
  const size_t centre = (240 * 640 + 320) * 3;
  EXPECT_EQ(pixels[centre], 0);
  EXPECT_EQ(pixels[centre + 1], 0);
  // 0.1 * 255 is 25.5, so the stored byte may be 25 or 26 depending on rounding; the tolerance
  // takes both.
  EXPECT_NEAR(pixels[centre + 2], 25, 1);
}

TEST_F(CoreTest, ViewportSetsPerspectiveWithSinglePrecisionAspect) {
  struct Case {
    int x, y, width, height;
    float aspect;
  };
  rvx.SetStart3D(true);
  // The aspects are float literals, widened to double only afterwards, so the expected matrix
  // carries the single-precision rounding of 640 / 480 and 378 / 382. The second case also has an
  // offset origin and is taller than wide.
  for (const Case c : {Case{0, 0, 640, 480, 1.3333334f}, Case{233, 47, 378, 382, 0.98952878f}}) {
    SCOPED_TRACE(c.x);
    rvx.SetViewport(c.x, c.y, c.width, c.height);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[0], c.x);
    EXPECT_EQ(viewport[1], c.y);
    EXPECT_EQ(viewport[2], c.width);
    EXPECT_EQ(viewport[3], c.height);
    EXPECT_EQ(rvx.ViewportX(), c.x);
    EXPECT_EQ(rvx.ViewportY(), c.y);
    EXPECT_EQ(rvx.ViewportWidth(), c.width);
    EXPECT_EQ(rvx.ViewportHeight(), c.height);
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_PROJECTION);
    ExpectMatrixNear(ExpectedPerspective(static_cast<double>(c.aspect)), ReadMatrix(GL_PROJECTION_MATRIX));
  }
}

// Dividing 640 by a height of 0 would put an infinity or NaN into the projection. A camera with
// zero position and angles adds no movement, so what remains must be the plain perspective at the
// earlier 4/3 aspect.
TEST_F(CoreTest, ZeroHeightKeepsThePreviousAspect) {
  rvx.SetStart3D(true);
  rvx.SetViewport(0, 0, 640, 480);
  rvx.SetViewport(0, 0, 640, 0);
  rvx.SetCamera({}, {});
  const Matrix projection = ReadMatrix(GL_PROJECTION_MATRIX);
  for (float v : projection) EXPECT_TRUE(std::isfinite(v));
  ExpectMatrixNear(ExpectedPerspective(static_cast<double>(1.3333334f)), projection);
}

TEST_F(CoreTest, CameraMultipliesRotationThenTranslationIntoProjection) {
  rvx.SetStart3D(true);
  rvx.SetViewport(0, 0, 640, 480);
  rvx.SetCamera({19.25f, -12, -106}, {0, 30, 0});
  const Matrix actual = ReadMatrix(GL_PROJECTION_MATRIX);

  // The model-view stack serves as scratch space for the expected product, after the actual
  // projection has been read. OpenGL multiplies on the right, giving perspective * rotation *
  // translation: a vertex is translated first and rotated second. Swapping the two calls would
  // give another matrix.
  glMatrixMode(GL_MODELVIEW);
  glLoadMatrixf(ExpectedPerspective(static_cast<double>(1.3333334f)).data());
  glRotatef(30, 0, 1, 0);
  glTranslatef(19.25f, -12, -106);
  ExpectMatrixNear(ReadMatrix(GL_MODELVIEW_MATRIX), actual);
}

// SetCamera leaves the projection matrix selected, so a Translate straight after it moves the
// projection. Callers who mean to move a model must call ResetModelView in between.
TEST_F(CoreTest, TranslateAfterCameraMovesProjectionNotModelView) {
  rvx.SetStart3D(true);
  rvx.SetViewport(0, 0, 640, 480);
  rvx.ResetModelView();
  rvx.SetCamera({19.25f, -12, -106}, {});
  const Matrix before = ReadMatrix(GL_PROJECTION_MATRIX);
  rvx.Translate(1, 2, 3);
  const Matrix after = ReadMatrix(GL_PROJECTION_MATRIX);
  EXPECT_NE(before, after);
  Matrix identity{};
  identity[0] = identity[5] = identity[10] = identity[15] = 1;
  EXPECT_EQ(ReadMatrix(GL_MODELVIEW_MATRIX), identity);
}

// glRotatef wants the angle first. Passing the four values through unchanged would ask for 0
// degrees round (1, 0, 45), which leaves the identity and fails the comparison. The bare
// glLoadIdentity relies on ResetModelView having left the model-view matrix selected.
TEST_F(CoreTest, RotateTakesAxisFirstAndAngleLast) {
  rvx.SetStart3D(true);
  rvx.ResetModelView();
  rvx.Rotate(0, 1, 0, 45);
  const Matrix actual = ReadMatrix(GL_MODELVIEW_MATRIX);
  glLoadIdentity();
  glRotatef(45, 0, 1, 0);
  ExpectMatrixNear(ReadMatrix(GL_MODELVIEW_MATRIX), actual);
}

TEST_F(CoreTest, ShadingAndUnknownListCalls) {
  rvx.SetStart3D(true);
  GLint model = 0;
  rvx.SetShading(false);
  glGetIntegerv(GL_SHADE_MODEL, &model);
  EXPECT_EQ(model, GL_FLAT);
  rvx.SetShading(true);
  glGetIntegerv(GL_SHADE_MODEL, &model);
  EXPECT_EQ(model, GL_SMOOTH);
  // No list with this number was compiled; OpenGL ignores such a call without raising an error.
  rvx.DrawList(12345);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// With no context made, the drawing calls must return quietly, yet the viewport size is still
// stored and can be read back.
TEST_F(CoreTest, OperationsBeforeStartDoNothing) {
  rvx.SetViewport(0, 0, 640, 480);
  rvx.SetCamera({1, 2, 3}, {});
  rvx.ClearScene();
  rvx.SwapBuffer();
  EXPECT_EQ(surface.contexts_created, 0);
  EXPECT_EQ(rvx.ViewportWidth(), 640);
}

}  // namespace
}  // namespace vivovoz
