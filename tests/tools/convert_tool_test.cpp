// `vivovoz convert`, run as the user runs it: output lines, files written and exit codes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"
#include "tests/tools/tool_runner.h"

namespace {

using vivovoz::testing::Lines;
using vivovoz::testing::ToolRun;

// GoogleTest builds a new fixture for each test, so no test can lean on files that another one
// wrote. Run starts the tool inside that folder, which is why the arguments and the expected
// messages use bare file names, while Exists and dir.Write reach the same files from the test's
// side.
class ConvertToolTest : public ::testing::Test {
 protected:
  // Runs the tool in the temporary folder with `args`.
  ToolRun Run(const Lines& args) { return vivovoz::testing::RunTool(dir.Path(), args); }

  bool Exists(const std::string& name) const { return std::filesystem::exists(dir / name); }

  vivovoz::testing::TempDir dir;
};

// The counts expected below follow from this shape: the five-sided face becomes 5 - 2 = 3
// triangles and the second face already is one, giving 4 faces, of which 1 was split.
const char kPentagon[] = "# a pentagon over a triangle\nv 0 0 0\nv 2 0 0\nv 3 1 0\nv 1 2 0\nv -1 1 0\n"
                         "f 1 2 3 4 5\nf 1 2 4\n";

TEST_F(ConvertToolTest, ConvertsAndReportsWhatItWroteAndSplit) {
  dir.Write("shape.obj", kPentagon);
  const ToolRun run = Run({"convert", "shape.obj", "shape.geo"});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out, (Lines{"shape.geo: ok, 5 vertices, 4 faces", "shape.obj: note: 1 face split into triangles"}));
  EXPECT_TRUE(run.err.empty());

  // Reading the new file back with another subcommand shows that the reported counts are also what
  // the file holds.
  const ToolRun check = Run({"check", "shape.geo"});
  EXPECT_EQ(check.out, Lines{"shape.geo: ok, 5 vertices, 4 faces"});
  // This input is the file written above. The .raw count is 4 faces x 3 corners = 12, because
  // shared corners are repeated there; the capitals show that the extension's case does not
  // matter.
  const ToolRun raw = Run({"convert", "shape.geo", "SHAPE.RAW"});
  EXPECT_EQ(raw.exit_code, 0);
  EXPECT_EQ(raw.out, Lines{"SHAPE.RAW: ok, 12 vertices, 4 faces"});
}

TEST_F(ConvertToolTest, DumpOfTheConvertedTriangleSendsItsCornersInObjCycle) {
  // The edges (1,0,0) and (0,1,-2) have the cross product (0,2,1), whose length is the square root
  // of 5, hence the normal 0, 0.8944272, 0.4472136. The dump starts at corner 3 and goes on with 1
  // and 2, which keeps the winding of 1 2 3.
  dir.Write("t.obj", "v 0 0 0\nv 1 0 0\nv 0 1 -2\nf 1 2 3\n");
  ASSERT_EQ(Run({"convert", "t.obj", "t.geo"}).exit_code, 0);
  const ToolRun dump = Run({"dump", "t.geo"});
  EXPECT_EQ(dump.exit_code, 0);
  EXPECT_EQ(dump.out, (Lines{"glNewList 1 GL_COMPILE", "glBegin GL_POLYGON", "glNormal3f 0 0.8944272 0.4472136",
                             "glTexCoord2f 0.5 0", "glVertex3f 0 1 -2", "glTexCoord2f 0 -1", "glVertex3f 0 0 0",
                             "glTexCoord2f 1 -1", "glVertex3f 1 0 0", "glEnd", "glEndList"}));
}

TEST_F(ConvertToolTest, BadInputNamesFileAndLineAndWritesNothing) {
  dir.Write("bad.obj", "v 0 0 0\nv 1 0 0\nf 1 2 x\n");
  const ToolRun run = Run({"convert", "bad.obj", "bad.geo"});
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_TRUE(run.out.empty());
  EXPECT_EQ(run.err, Lines{"bad.obj:3: 'x' is not a vertex index"});
  EXPECT_FALSE(Exists("bad.geo"));

  const ToolRun missing = Run({"convert", "missing.geo", "missing.obj"});
  EXPECT_EQ(missing.exit_code, 1);
  EXPECT_EQ(missing.err, Lines{"missing.geo: File not found"});

  // The input is good here, so the failure can come only from the output path, whose folder does
  // not exist.
  dir.Write("ok.obj", kPentagon);
  const ToolRun unwritable = Run({"convert", "ok.obj", "no-such-folder/ok.raw"});
  EXPECT_EQ(unwritable.exit_code, 1);
  EXPECT_EQ(unwritable.err, Lines{"no-such-folder/ok.raw: cannot write: No such file or directory"});
}

TEST_F(ConvertToolTest, BadUsageExitsWithTwoAndSaysWhy) {
  dir.Write("a.obj", kPentagon);
  // No a.txt is written, so its message shows that file names are judged before a file is opened.
  const struct {
    Lines args;
    std::string first_error_line;
  } cases[] = {
      {{"convert"}, "vivovoz convert: give exactly two files, IN and OUT"},
      {{"convert", "a.obj"}, "vivovoz convert: give exactly two files, IN and OUT"},
      {{"convert", "a.obj", "b.geo", "c.raw"}, "vivovoz convert: give exactly two files, IN and OUT"},
      {{"convert", "a.obj", "b.stl"}, "vivovoz convert: b.stl: not a model file (.obj, .geo or .raw)"},
      {{"convert", "a.txt", "b.geo"}, "vivovoz convert: a.txt: not a model file (.obj, .geo or .raw)"},
      {{"convert", "a.obj", "b.OBJ"}, "vivovoz convert: IN and OUT are both .obj files: nothing to convert"},
      {{"convert", "--flat", "a.obj", "b.geo"}, "vivovoz convert: unknown option '--flat'"},
  };
  for (const auto& c : cases) {
    const ToolRun run = Run(c.args);
    EXPECT_EQ(run.exit_code, 2) << c.first_error_line;
    // This must stop the test on an empty list, because the next line reads element 0.
    ASSERT_FALSE(run.err.empty()) << c.first_error_line;
    EXPECT_EQ(run.err[0], c.first_error_line);
    EXPECT_TRUE(run.out.empty());
  }
  // Three of the cases name b.geo, so one look after the loop covers them together.
  EXPECT_FALSE(Exists("b.geo"));
}

TEST_F(ConvertToolTest, HelpDescribesTheSubcommand) {
  const ToolRun help = Run({"convert", "--help"});
  EXPECT_EQ(help.exit_code, 0);
  ASSERT_FALSE(help.out.empty());
  EXPECT_EQ(help.out[0], "Usage: vivovoz convert IN OUT");
  const ToolRun all = Run({"--help"});
  // The two leading spaces tie the match to an indented entry of the list, not to a mention of the
  // word elsewhere.
  EXPECT_NE(std::find_if(all.out.begin(), all.out.end(),
                         [](const std::string& line) { return line.starts_with("  convert"); }),
            all.out.end());
}

}  // namespace
