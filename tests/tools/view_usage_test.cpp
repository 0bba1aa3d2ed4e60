// `vivovoz view` refuses bad command lines with exit code 2 before it opens any window, and
// ends with 1 when there is no display to open one on.

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/temp_dir.h"
#include "tests/tools/tool_runner.h"

namespace {

using vivovoz::testing::Lines;
using vivovoz::testing::RunTool;

TEST(ViewUsageTest, BadCommandLinesExitTwoAndNoDisplayExitsOne) {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) unsetenv(name);
  vivovoz::testing::TempDir dir;
  struct Case {
    Lines args;
    int exit_code;
    std::string first_error_line;
  };
  const Case cases[] = {
      {{"view"}, 2, "vivovoz view: give exactly one model FILE"},
      {{"view", "a.geo", "b.geo"}, 2, "vivovoz view: give exactly one model FILE"},
      {{"view", "--wireframe", "a.geo"}, 2, "vivovoz view: unknown option '--wireframe'"},
      {{"view", "a.geo", "--texture"}, 2, "vivovoz view: --texture needs a value"},
      {{"view", "notes.txt"}, 2, "vivovoz view: notes.txt: not a model file (.geo, .raw or .obj)"},
      // The inventory's table, which draws .raw models, has no "WoodBrown".
      {{"view", "--material", "WoodBrown", "a.raw"}, 2,
       "vivovoz view: no material 'WoodBrown' for this model; the materials are: Gold Silver Pewter Chalk "
       "Ebony BluePlastic ShinyBrass BlackRubber Emerald Ruby"},
      {{"view", "--material", "WoodBrown", "a.geo"}, 1,
       "vivovoz view: no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset)"},
  };
  for (const Case& c : cases) {
    const auto run = RunTool(dir.Path(), c.args);
    EXPECT_EQ(run.exit_code, c.exit_code) << c.args.back();
    ASSERT_FALSE(run.err.empty()) << c.args.back();
    EXPECT_EQ(run.err[0], c.first_error_line);
  }
  const auto help = RunTool(dir.Path(), {"view", "--help"});
  EXPECT_EQ(help.exit_code, 0);
  ASSERT_FALSE(help.out.empty());
  EXPECT_EQ(help.out[0], "Usage: vivovoz view [OPTIONS] FILE");
}

}  // namespace
