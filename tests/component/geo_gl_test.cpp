// LoadGeo on real Mesa: what the compiled list draws, and the state a failed load leaves.

#include <gtest/gtest.h>

#include "component/RVX_Vivovoz.h"
#include "component/gl_model_sink.h"
#include "component/models/model_loading.h"
#include "platform/drive_mapping.h"
#include "platform/exception.h"
#include "tests/component/model_feedback.h"
#include "tests/support/headless_gl.h"
#include "tests/support/temp_dir.h"

namespace vivovoz {
namespace {

using testing::FeedbackPolygons;
using testing::Canonical;
using testing::CornerSet;
using testing::TotalSignedArea;

// Window coordinates of the unit square in the 100 x 100 view, so model corner (1, 1) lands on
// (100, 100).
const std::set<std::array<float, 2>> kUnitSquareCorners = {{0, 0}, {0, 100}, {100, 0}, {100, 100}};
constexpr float kSquareArea = 2 * 100 * 100;  // twice the area, as SignedArea gives it

constexpr const char* kSquare = "Square\r\n4\r\n0 0 0\r\n1 0 0\r\n1 1 0\r\n0 1 0\r\n4 0 1 2 3 \r\n";

class GeoGlTest : public ::testing::Test {
 protected:
  // Starting 3D comes first because the view can only be set up once a context exists.
  void SetUp() override {
    rvx.SetStart3D(true);
    testing::ViewUnitSquare(100, 100);
  }
  platform::EglSurface surface{100, 100};
  RAVAZazidez rvx{surface};
  testing::TempDir dir;
};

TEST_F(GeoGlTest, CompiledSquareCoversTheSquareInReverseFileOrder) {
  rvx.LoadGeo(dir.Write("square.geo", kSquare), 1, false);
  // The reversed face is clockwise and would be culled as a back face, leaving no polygon to
  // measure.
  glDisable(GL_CULL_FACE);
  const auto polygons = FeedbackPolygons(1);
  EXPECT_EQ(CornerSet(polygons), kUnitSquareCorners);
  // File order runs counter-clockwise on this view; emitted reversed it is clockwise.
  EXPECT_EQ(TotalSignedArea(polygons), -kSquareArea);
  // The list's last normal and texture coordinate are now current.
  EXPECT_EQ(testing::ReadFloat4(GL_CURRENT_NORMAL)[2], -1);
  // The list sets only s and t, here 0 and -1; r = 0 and q = 1 are the values OpenGL fills in.
  EXPECT_EQ(testing::ReadFloat4(GL_CURRENT_TEXTURE_COORDS), (std::array<float, 4>{0, -1, 0, 1}));
}

TEST_F(GeoGlTest, DoubleSidedAddsTheOppositeWindingWhichSurvivesCulling) {
  rvx.LoadGeo(dir.Write("square.geo", kSquare), 2, true);
  glDisable(GL_CULL_FACE);
  // CornerSet merges equal corners, so two copies of the square still give four. The signed areas
  // tell the copies apart: -20000 + 20000 = 0 here, and 20000 alone once culling drops the
  // clockwise one.
  const auto both = FeedbackPolygons(2);
  EXPECT_EQ(CornerSet(both), kUnitSquareCorners);
  EXPECT_EQ(TotalSignedArea(both), 0) << "one clockwise and one counter-clockwise copy";
  glEnable(GL_CULL_FACE);  // the component's setting: clockwise faces are culled
  const auto visible = FeedbackPolygons(2);
  EXPECT_EQ(CornerSet(visible), kUnitSquareCorners);
  EXPECT_EQ(TotalSignedArea(visible), kSquareArea);
}

// The file lists A (0, 0), B (1, 0), C (0, 1); drawn in reverse, these reach the window as (0,
// 100), (100, 0), (0, 0).
TEST_F(GeoGlTest, TriangleDrawsCornersCBA) {
  rvx.LoadGeo(dir.Write("t.geo", "T\r\n3\r\n0 0 0\r\n1 0 0\r\n0 1 0\r\n3 0 1 2 \r\n"), 3, false);
  glDisable(GL_CULL_FACE);
  const auto polygons = FeedbackPolygons(3);
  ASSERT_EQ(polygons.size(), 1u);
  EXPECT_EQ(Canonical(polygons[0]), Canonical({{0, 100}, {100, 0}, {0, 0}}));
}

TEST_F(GeoGlTest, FailedLoadRaisesAndLeavesNothingCompiling) {
  // The square before it is valid, so the load fails only at the second face, whose index 7 lies
  // outside 0 to 3.
  const std::string bad = dir.Write("bad.geo", std::string(kSquare) + "3 0 1 7 \r\n");
  try {
    rvx.LoadGeo(bad, 4, false);
    FAIL() << "no error";
  } catch (const platform::Exception& e) {
    EXPECT_EQ(e.Message(), "Vertex index 7 is out of range (4 vertices)");
    EXPECT_EQ(e.File(), bad);
    EXPECT_EQ(e.Line(), 8);
  }
  // GL_LIST_INDEX is 0 when no list is being compiled. A list left open would make the next
  // glNewList fail and would swallow later drawing calls.
  GLint compiling = -1;
  glGetIntegerv(GL_LIST_INDEX, &compiling);
  EXPECT_EQ(compiling, 0);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  // Rendering goes on normally: the next model compiles and draws.
  rvx.LoadGeo(dir.Write("square.geo", kSquare), 5, true);
  EXPECT_EQ(CornerSet(FeedbackPolygons(5)), kUnitSquareCorners);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// The second-thread path with the real GL sink: the calls reach OpenGL on this thread, and a
// failing face still leaves nothing compiling.
TEST_F(GeoGlTest, ParsedOnASecondThreadCompilesTheSameAndFailsCleanly) {
  GlModelSink gl;
  auto square = platform::TextFileReader::OpenNative(dir.Write("square.geo", kSquare), "square.geo");
  models::LoadGeoCalls(square, 6, true, gl, 0);
  glDisable(GL_CULL_FACE);
  const auto both = FeedbackPolygons(6);
  EXPECT_EQ(CornerSet(both), kUnitSquareCorners);
  EXPECT_EQ(TotalSignedArea(both), 0);

  auto bad = platform::TextFileReader::OpenNative(
      dir.Write("bad.geo", std::string(kSquare) + "3 0 1 7 \r\n"), "bad.geo");
  // The exception has to arrive on the calling thread to be caught here; one that escaped a
  // thread's own function would end the process.
  try {
    models::LoadGeoCalls(bad, 7, false, gl, 0);
    ADD_FAILURE() << "no error";
  } catch (const platform::Exception& e) {
    EXPECT_EQ(e.Message(), "Vertex index 7 is out of range (4 vertices)");
    EXPECT_EQ(e.Line(), 8);
  }
  GLint compiling = -1;
  glGetIntegerv(GL_LIST_INDEX, &compiling);
  EXPECT_EQ(compiling, 0);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// The two missing files are reported differently: the one below objects\models as an invalid
// filename, the one at the top of the drive as not found.
TEST_F(GeoGlTest, MissingFileIsReportedByItsProgramName) {
  platform::SetDataRootForTesting(dir.Path());
  try {
    rvx.LoadGeo("c:\\objects\\models\\Walls.geo", 1, false);
    // ADD_FAILURE lets the test run on, where FAIL would return at once and skip the data root
    // call at the end, leaving this directory set for later tests.
    ADD_FAILURE() << "no error";
  } catch (const platform::Exception& e) {
    EXPECT_EQ(e.Message(), "Invalid filename");
    EXPECT_EQ(e.File(), "c:\\objects\\models\\Walls.geo");
  }
  try {
    rvx.LoadGeo("c:\\Walls.geo", 1, false);
    ADD_FAILURE() << "no error";
  } catch (const platform::Exception& e) {
    EXPECT_EQ(e.Message(), "File not found");
  }
  platform::SetDataRootForTesting("");
  // Neither failed load may leave a list behind under the number it was given.
  EXPECT_FALSE(glIsList(1));
}

// SetStart3D is not called, so there is no context to compile into. A good file must still load
// without throwing, and a missing one must still raise its error.
TEST(GeoWithoutContextTest, StillReportsFileErrors) {
  platform::EglSurface surface{16, 16};
  RAVAZazidez rvx{surface};
  testing::TempDir dir;
  rvx.LoadGeo(dir.Write("square.geo", kSquare), 1, true);
  EXPECT_THROW(rvx.LoadGeo(dir.Path() + "/none.geo", 1, false), platform::Exception);
}

}  // namespace
}  // namespace vivovoz
