// `vivovoz render model`, run as the user (or a file manager's thumbnailer) runs it: the
// picture's size, the model in its middle whatever its size and place, and the errors.

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <string>

#include "tests/support/temp_dir.h"
#include "tests/tools/tool_runner.h"
#include "tools/vivovoz/model_pictures.h"
#include "tools/vivovoz/render_model.h"

namespace {

using vivovoz::testing::Lines;
using vivovoz::testing::ToolRun;

// A cube of side 2 * half about (x, y, z) as a .geo file: six quadrilaterals, each listed
// clockwise as seen from outside (the file's z is the scene's -z).
std::string CubeGeo(double x, double y, double z, double half) {
  // The header is a title line and the vertex count. Indices in the faces below count from 0.
  std::string text = "cube\r\n8\r\n";
  // Corner i takes its signs from its bits: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5 is (x
  // + half, y - half, z + half), with its z negated on writing. std::to_string keeps six decimals,
  // enough for the tiny cube's 0.499 and 0.501.
  for (int i = 0; i < 8; ++i)
    text += std::to_string(x + (i & 1 ? half : -half)) + " " + std::to_string(y + (i & 2 ? half : -half)) + " " +
            std::to_string(-(z + (i & 4 ? half : -half))) + "\r\n";
  // Each string is the corner count and four indices; 0 1 3 2 all have bit 2 clear, so they are
  // the side at z - half. The inside-out test searches for these exact strings, final space
  // included, so change both together.
  for (const char* face : {"4 0 1 3 2 ", "4 4 6 7 5 ", "4 0 2 6 4 ", "4 1 5 7 3 ", "4 0 4 5 1 ", "4 2 3 7 6 "})
    text += std::string(face) + "\r\n";
  return text;
}

// A tetrahedron about the origin as a .raw file.
const char kTetrahedronRaw[] =
    "1 1 1\r\n-1 -1 1\r\n-1 1 -1\r\n1 1 1\r\n1 -1 -1\r\n-1 -1 1\r\n"
    "1 1 1\r\n-1 1 -1\r\n1 -1 -1\r\n-1 -1 1\r\n1 -1 -1\r\n-1 1 -1\r\n";

// Turns the colour's channels from 0..1 into 0..255, rounding to the nearest step.
QRgb Background() {
  const float* c = vivovoz::tool::kModelBackground;
  return qRgb(qRound(c[0] * 255), qRound(c[1] * 255), qRound(c[2] * 255));
}

// A difference of up to 2 steps per channel still counts as background, which leaves room for
// rounding in drawing. Alpha is not compared.
bool NearBackground(QRgb pixel) {
  const QRgb b = Background();
  return std::abs(qRed(pixel) - qRed(b)) <= 2 && std::abs(qGreen(pixel) - qGreen(b)) <= 2 &&
         std::abs(qBlue(pixel) - qBlue(b)) <= 2;
}

class RenderModelTest : public ::testing::Test {
 protected:
  // The tool runs with `dir` as its current folder, so the bare file names in `args` are those
  // written through `dir`.
  ToolRun Run(const Lines& args) { return vivovoz::testing::RunTool(dir.Path(), args); }
  vivovoz::testing::TempDir dir;
};

TEST_F(RenderModelTest, DrawsTheModelFramedInTheMiddleWhateverItsSizeAndPlace) {
  dir.Write("unit.geo", CubeGeo(0, 0, 0, 1));
  dir.Write("far and huge.geo", CubeGeo(5000, -3000, 800, 400));
  dir.Write("tiny.geo", CubeGeo(0.5, 0.5, 0.5, 0.001));
  dir.Write("tetra.raw", kTetrahedronRaw);
  // The second model is given as a file URI whose %20 must be decoded before the file with spaces
  // in its name is found.
  const struct {
    std::string model;
    int size;
  } cases[] = {
      {"unit.geo", 64}, {"file://" + dir.Path() + "/far%20and%20huge.geo", 96}, {"tiny.geo", 32}, {"tetra.raw", 128},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.model);
    const ToolRun run = Run({"render", "model", c.model, "-s", std::to_string(c.size), "-o", "out.png"});
    ASSERT_EQ(run.exit_code, 0) << (run.err.empty() ? "" : run.err[0]);
    const QImage picture(QString::fromStdString(dir / "out.png"));
    // Every case overwrites out.png, and the sizes differ from case to case, so a picture left by
    // the case before fails here.
    ASSERT_EQ(picture.size(), QSize(c.size, c.size));
    EXPECT_FALSE(NearBackground(picture.pixel(c.size / 2, c.size / 2))) << "the model is in the middle";
    // A model drawn black could pass the check above; the grey level shows that light reaches it.
    EXPECT_GT(qGray(picture.pixel(c.size / 2, c.size / 2)), 60) << "and lit";
    for (const QPoint corner : {QPoint(0, 0), QPoint(c.size - 1, 0), QPoint(0, c.size - 1), QPoint(c.size - 1, c.size - 1)})
      EXPECT_TRUE(NearBackground(picture.pixel(corner))) << "the model fits the picture";
  }
}

TEST_F(RenderModelTest, DoubleSidedShowsTheInsideOfAnInsideOutModel) {
  // The cube's faces listed the other way round: only their back sides face outwards.
  std::string inside_out = CubeGeo(0, 0, 0, 1);
  // 0 1 3 2 becomes 2 3 1 0, the same side seen from behind. Each string has 10 characters, the
  // length replace() takes. A face that is not found makes replace() throw, so a changed CubeGeo
  // cannot go unnoticed. The first entry's std::pair gives the list its element type.
  for (const auto& [from, to] : {std::pair{"4 0 1 3 2 ", "4 2 3 1 0 "}, {"4 4 6 7 5 ", "4 5 7 6 4 "},
                                 {"4 0 2 6 4 ", "4 4 6 2 0 "}, {"4 1 5 7 3 ", "4 3 7 5 1 "},
                                 {"4 0 4 5 1 ", "4 1 5 4 0 "}, {"4 2 3 7 6 ", "4 6 7 3 2 "}})
    inside_out.replace(inside_out.find(from), 10, to);
  dir.Write("inside-out.geo", inside_out);
  ASSERT_EQ(Run({"render", "model", "inside-out.geo", "-s", "48", "-o", "one.png"}).exit_code, 0);
  ASSERT_EQ(Run({"render", "model", "inside-out.geo", "-s", "48", "--double-sided", "-o", "two.png"}).exit_code, 0);
  const QImage one(QString::fromStdString(dir / "one.png")), two(QString::fromStdString(dir / "two.png"));
  // If the option had no effect, both runs would draw the same picture and this would fail.
  EXPECT_NE(one, two);
  EXPECT_FALSE(NearBackground(two.pixel(24, 24)));
}

TEST_F(RenderModelTest, BadModelOrUsageWritesNoPicture) {
  dir.Write("bad.geo", "bad\r\n3\r\n0 0 0\r\n1 0 0\r\n0 1 0\r\n3 0 1 7 \r\n");
  dir.Write("empty.raw", "");
  // Exit code 1 stands for a model that cannot be read, 2 for a bad command line. The command line
  // is judged first: bad.geo with "-s 0" and empty.raw with --double-sided end with 2 although
  // their contents are bad too.
  const struct {
    Lines args;
    int exit_code;
    std::string first_error_line;
  } cases[] = {
      {{"bad.geo"}, 1, "bad.geo:6: Vertex index 7 is out of range (3 vertices)"},
      {{"empty.raw"}, 1, "empty.raw: no faces"},
      {{"missing.geo"}, 1, "missing.geo: File not found"},
      {{"http://example.org/a.geo"}, 2, "vivovoz render model: http://example.org/a.geo: not a local file"},
      {{"a.obj"}, 2, "vivovoz render model: a.obj: not a model file (.geo or .raw)"},
      {{"bad.geo", "-s", "0"}, 2, "vivovoz render model: -s needs a whole number from 1 to 4096"},
      {{"empty.raw", "--double-sided"}, 2, "vivovoz render model: --double-sided applies to .geo files only"},
  };
  for (const auto& c : cases) {
    Lines args = {"render", "model"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    args.insert(args.end(), {"-o", "out.png"});
    const ToolRun run = Run(args);
    EXPECT_EQ(run.exit_code, c.exit_code) << c.first_error_line;
    ASSERT_FALSE(run.err.empty()) << c.first_error_line;
    EXPECT_EQ(run.err[0], c.first_error_line);
    // The cases share one folder, so a picture written by one case would fail the later ones as
    // well.
    EXPECT_FALSE(std::filesystem::exists(dir / "out.png")) << c.first_error_line;
  }
}

TEST(LocalPathOfTest, TurnsFileUrisIntoPathsAndRefusesOthers) {
  using vivovoz::tool::LocalPathOf;
  EXPECT_EQ(LocalPathOf("/home/a/b.geo"), "/home/a/b.geo");
  EXPECT_EQ(LocalPathOf("b c.geo"), "b c.geo");
  // Escapes are decoded in URIs: %20 is a space and %2B a plus sign.
  EXPECT_EQ(LocalPathOf("file:///home/a/b%20c%2Bd.geo"), "/home/a/b c+d.geo");
  // The scheme is matched in either case, and localhost counts as this machine, unlike the named
  // server below.
  EXPECT_EQ(LocalPathOf("FILE://localhost/x.raw"), "/x.raw");
  EXPECT_EQ(LocalPathOf("file://server/x.raw"), "");
  // "%2." is not a complete two-digit escape, so the whole URI is refused.
  EXPECT_EQ(LocalPathOf("file:///x%2.raw"), "");
  EXPECT_EQ(LocalPathOf("sftp://host/x.raw"), "");
}

}  // namespace
