// LoadRaw on real Mesa: one batch of triangles, and a missing file's empty list.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "component/RVX_Vivovoz.h"
#include "platform/message_box.h"
#include "tests/component/model_feedback.h"
#include "tests/support/headless_gl.h"
#include "tests/support/temp_dir.h"

namespace vivovoz {
namespace {

using testing::Canonical;
using testing::FeedbackPolygons;

class RawGlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rvx.SetStart3D(true);
    testing::ViewUnitSquare(100, 100);
    glDisable(GL_CULL_FACE);
  }
  platform::EglSurface surface{100, 100};
  RAVAZazidez rvx{surface};
  testing::TempDir dir;
};

TEST_F(RawGlTest, SixLinesDrawTwoTrianglesCornersCBA) {
  rvx.LoadRaw(dir.Write("two.raw", "0 0 0\r\n1 0 0\r\n0 1 0\r\n1 1 0\r\n0 1 0\r\n1 0 0\r\n"), 1);
  const auto polygons = FeedbackPolygons(1);
  ASSERT_EQ(polygons.size(), 2u);
  EXPECT_EQ(Canonical(polygons[0]), Canonical({{0, 100}, {100, 0}, {0, 0}}));
  EXPECT_EQ(Canonical(polygons[1]), Canonical({{100, 0}, {0, 100}, {100, 100}}));
  // The last triangle goes out clockwise on this view, so its normal points away (-z).
  EXPECT_EQ(testing::ReadFloat4(GL_CURRENT_NORMAL)[2], -1);
}

TEST_F(RawGlTest, MissingFileGivesAListThatDrawsNothingAndNoMessage) {
  std::vector<std::string> messages;
  const auto previous = platform::SetMessageBoxHandler([&](const std::string& m) { messages.push_back(m); });
  rvx.LoadRaw(dir.Path() + "/candle.raw", 2);
  platform::SetMessageBoxHandler(previous);
  EXPECT_TRUE(glIsList(2));
  EXPECT_TRUE(FeedbackPolygons(2).empty());
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
}  // namespace vivovoz
