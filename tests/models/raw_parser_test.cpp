// The .raw parser against recorded call lists: one batch, corners reversed, the end of the
// file, unreadable files and bad numbers.

#include <gtest/gtest.h>

#include "tests/models/model_test_support.h"

namespace vivovoz::models {
namespace {

// Corners in file order, three lines to a triangle. The second triangle is the first moved by (1,
// 2, 3), so both have the same normal.
const Lines kSixLines = {"0 0 0", "1 0 0", "0 1 0", "1 2 3", "2 2 3", "1 3 3"};

// Corners come out last to first. The normal in file order is (0, 0, 1); turning the corners round
// flips every sign, which gives -0 -0 -1. Texture coordinates go by place in the output, not by
// corner.
const Lines kFirstTriangle = {"glNormal3f -0 -0 -1",
                              "glTexCoord2f 0.5 0", "glVertex3f 0 1 0",
                              "glTexCoord2f 0 -1", "glVertex3f 1 0 0",
                              "glTexCoord2f 1 -1", "glVertex3f 0 0 0"};
const Lines kSecondTriangle = {"glNormal3f -0 -0 -1",
                               "glTexCoord2f 0.5 0", "glVertex3f 1 3 3",
                               "glTexCoord2f 0 -1", "glVertex3f 2 2 3",
                               "glTexCoord2f 1 -1", "glVertex3f 1 2 3"};
// What a triangle with no numbers left to read gives: three corners at the origin and a zero
// normal, not NaN, with its signs flipped as well.
const Lines kOriginTriangle = {"glNormal3f -0 -0 -0",
                               "glTexCoord2f 0.5 0", "glVertex3f 0 0 0",
                               "glTexCoord2f 0 -1", "glVertex3f 0 0 0",
                               "glTexCoord2f 1 -1", "glVertex3f 0 0 0"};

// One glBegin/glEnd pair holds all the triangles, and it is there even when there are none.
Lines Batch(const Lines& triangles) {
  return InList(Concat(Concat({"glBegin GL_TRIANGLES"}, triangles), {"glEnd"}));
}

TEST(RawParserTest, SixLinesMakeTwoTrianglesInOneBatch) {
  for (const char* line_end : {"\r\n", "\r", "\n"}) {
    const RawRun run = RunRaw(FileText(kSixLines, line_end));
    EXPECT_EQ(run.calls, Batch(Concat(kFirstTriangle, kSecondTriangle))) << int(line_end[0]);
    EXPECT_EQ(run.summary.triangles, 2);
    EXPECT_FALSE(run.summary.first_problem);
  }
}

// A further triangle starts whenever anything is left after the third corner's line end, even a
// blank line, and its missing numbers read as 0. In the case that ends inside a triangle, "1 0"
// becomes (1, 0, 0) and the absent third corner (0, 0, 0).
TEST(RawParserTest, TheEndOfTheFileDecidesWhetherATriangleFollows) {
  struct Case {
    std::string name;
    std::string file;
    Lines triangles;
  };
  const std::string three = FileText({"0 0 0", "1 0 0", "0 1 0"});
  const Case cases[] = {
      {"no line end after the last corner", three.substr(0, three.size() - 2), kFirstTriangle},
      {"one line end", three, kFirstTriangle},
      {"an empty line", three + "\r\n", Concat(kFirstTriangle, kOriginTriangle)},
      {"blanks on a last line", three + "  ", Concat(kFirstTriangle, kOriginTriangle)},
      {"Ctrl-Z after the corners", three + "\x1a" + "1 1 1\r\n", kFirstTriangle},
      {"ends inside a triangle", FileText({"0 1 0", "1 0"}),
       {"glNormal3f -0 -0 1", "glTexCoord2f 0.5 0", "glVertex3f 0 0 0", "glTexCoord2f 0 -1",
        "glVertex3f 1 0 0", "glTexCoord2f 1 -1", "glVertex3f 0 1 0"}},
      {"empty file", "", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(RunRaw(c.file).calls, Batch(c.triangles)) << c.name;
}

// A null reader still gives a complete list 3 with an empty batch.
TEST(RawParserTest, UnreadableFileGivesTheEmptyList) {
  RecordingSink sink;
  const RawSummary summary = ParseRaw(nullptr, 3, sink);
  EXPECT_EQ(CallTexts(sink.Calls()),
            (Lines{"glNewList 3 GL_COMPILE", "glBegin GL_TRIANGLES", "glEnd", "glEndList"}));
  EXPECT_EQ(summary.triangles, 0);
}

TEST(RawParserTest, BadNumbersReadAsZeroAndAreReportedOnce) {
  const RawRun run = RunRaw(FileText({"0 0 0", "1 x 0", "0 1 1e39"}));
  EXPECT_EQ(run.calls, Batch({"glNormal3f -0 -0 -1", "glTexCoord2f 0.5 0", "glVertex3f 0 1 0",
                              "glTexCoord2f 0 -1", "glVertex3f 1 0 0", "glTexCoord2f 1 -1",
                              "glVertex3f 0 0 0"}));
  ASSERT_TRUE(run.summary.first_problem);
  EXPECT_EQ(run.summary.first_problem->message, "Invalid numeric input");
  EXPECT_EQ(run.summary.first_problem->line, 2);
}

}  // namespace
}  // namespace vivovoz::models
