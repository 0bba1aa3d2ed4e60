// `vivovoz check` and `vivovoz dump` on pictures: exact output, exit codes and reasons.

#include "tools/vivovoz/bmp_kind.h"

#include <gtest/gtest.h>

#include "tests/support/bmp_writer.h"
#include "tests/support/temp_dir.h"
#include "tests/tools/kind_runner.h"

namespace vivovoz::tool {
namespace {

using testing::TempDir;
using testing::WriteFile;
using testing::WriteRgbBmp;

// The first picture's sides are powers of two and the second's are not: 100 lies between 64 and
// 128, and 48 between 32 and 64. Each bad side earns a warning line of its own, width before
// height.
TEST(CheckBmpTest, ReportsSizeAndWarnsAboutSidesThatAreNotPowersOfTwo) {
  TempDir dir;
  WriteFile(dir / "square.bmp", WriteRgbBmp(64, 32, std::vector<uint32_t>(64 * 32)));
  WriteFile(dir / "odd.bmp", WriteRgbBmp(100, 48, std::vector<uint32_t>(100 * 48)));
  const std::string square = dir / "square.bmp", odd = dir / "odd.bmp";

  const testing::Printed good = testing::Check(CheckBmp, square);
  EXPECT_EQ(good.code, 0);
  EXPECT_EQ(good.out, square + ": ok, 64 x 32 pixels\n");
  EXPECT_EQ(good.err, "");

  const testing::Printed warned = testing::Check(CheckBmp, odd);
  // A warning does not make the check fail: the exit code stays 0, the size line still goes to
  // out, and only err tells the two pictures apart.
  EXPECT_EQ(warned.code, 0);
  EXPECT_EQ(warned.out, odd + ": ok, 100 x 48 pixels\n");
  EXPECT_EQ(warned.err, odd + ": warning: width 100 is not a power of two; OpenGL 1.1 cannot use the picture as a texture\n" +
                            odd + ": warning: height 48 is not a power of two; OpenGL 1.1 cannot use the picture as a texture\n");
}

TEST(CheckBmpTest, NamesTheReasonAFileCannotBeLoaded) {
  TempDir dir;
  std::vector<uint8_t> truncated = WriteRgbBmp(4, 4, std::vector<uint32_t>(16));
  // A 4 x 4 picture has rows of 4 * 3 = 12 bytes, which need no padding, so its pixels take 48
  // bytes. Without the last byte 47 remain, the two numbers the message below must give.
  truncated.resize(truncated.size() - 1);
  WriteFile(dir / "truncated.bmp", truncated);
  WriteFile(dir / "text.bmp", {'P', '6'});
  const struct {
    std::string path, err;
  } cases[] = {
      {dir / "missing.bmp", dir / "missing.bmp" + ": cannot open the file: No such file or directory\n"},
      {dir / "truncated.bmp",
       dir / "truncated.bmp" + ": pixel data needs 48 bytes from offset 54, the file has 47 there\n"},
      {dir / "text.bmp", dir / "text.bmp" + ": not a BMP file: it does not start with \"BM\"\n"},
  };
  // Both commands give the same reason with exit code 1, but on different streams: the check
  // prints it on out as its result, the dump on err, leaving out empty because that stream carries
  // the picture.
  for (const auto& c : cases) {
    const testing::Printed checked = testing::Check(CheckBmp, c.path);
    EXPECT_EQ(checked.code, 1) << c.path;
    EXPECT_EQ(checked.out, c.err);
    const testing::Printed dumped = testing::Dump(DumpBmp, c.path);
    EXPECT_EQ(dumped.code, 1) << c.path;
    EXPECT_EQ(dumped.out, "") << c.path;
    EXPECT_EQ(dumped.err, c.err);
  }
}

TEST(DumpBmpTest, WritesThePixelsAsPpmBottomRowFirst) {
  TempDir dir;
  // 2 x 2, bottom row red and green, top row blue and white.
  WriteFile(dir / "pic.bmp", WriteRgbBmp(2, 2, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF}));
  const testing::Printed run = testing::Dump(DumpBmp, dir / "pic.bmp");
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.err, "");
  // The length 12 is passed because the pixel bytes contain zeros, at which a plain C string would
  // end.
  const std::string expected = std::string("P6\n2 2\n255\n") + std::string("\xFF\0\0\0\xFF\0\0\0\xFF\xFF\xFF\xFF", 12);
  EXPECT_EQ(run.out, expected);
}

}  // namespace
}  // namespace vivovoz::tool
