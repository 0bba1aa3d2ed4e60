// The content tool's "dump" and "check" on description files: output, messages and exit codes.

#include "tools/vivovoz/rtf_kind.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/tools/kind_runner.h"

namespace vivovoz::tool {
namespace {

class RtfKindTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/rtf_commands_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = dir_ + "/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  std::string dir_;
};

const std::string kFixture = std::string(VIVOVOZ_RTF_FIXTURES) + "/formatted.rtf";

TEST_F(RtfKindTest, DumpWritesOneLinePerParagraph) {
  const testing::Printed run = testing::Dump(DumpRtf, kFixture);
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out,
            "The Gilded Flail\n"
            "Forged in Kar\u00E1k, it weighs heavy on the arm.\n"
            "\u03A9\u03BC\u03AD\u03B3\u03B1 \u2013 \u00AB\u041F\u0440\u0438\u0432\u0435\u0442\u00BB\U0001F600 .\n"
            "Left\ttabbed\nsecond line\n");
  EXPECT_EQ(run.err, "");
}

TEST_F(RtfKindTest, DumpOfPlainText) {
  const testing::Printed run = testing::Dump(DumpRtf, Write("notes.txt", "one\r\ntwo"));
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out, "one\ntwo\n");
}

TEST_F(RtfKindTest, MissingFileIsExitOneWithTheRichEditsMessage) {
  const std::string path = dir_ + "/Missing.rtf";
  const testing::Printed dumped = testing::Dump(DumpRtf, path);
  EXPECT_EQ(dumped.code, 1);
  EXPECT_EQ(dumped.err, path + ": Cannot open file " + path + "\n");
  EXPECT_EQ(dumped.out, "");
  const testing::Printed checked = testing::Check(CheckRtf, dir_);  // a folder is no file either
  EXPECT_EQ(checked.code, 1);
  EXPECT_EQ(checked.out, dir_ + ": Cannot open file " + dir_ + "\n");
}

TEST_F(RtfKindTest, CheckReportsKindAndParagraphs) {
  EXPECT_EQ(testing::Check(CheckRtf, kFixture).out, kFixture + ": ok, rtf, 4 paragraphs\n");
  const std::string plain = Write("plain.txt", "just one line\n");
  const testing::Printed run = testing::Check(CheckRtf, plain);
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out, plain + ": ok, plain text, 1 paragraph\n");
  EXPECT_EQ(run.err, "");
}

TEST_F(RtfKindTest, CheckRejectsDamagedRtf) {
  const std::string truncated = Write("cut.rtf", "{\\rtf1 {\\b abc");
  const testing::Printed cut = testing::Check(CheckRtf, truncated);
  EXPECT_EQ(cut.code, 1);
  EXPECT_EQ(cut.out, truncated + ": 2 groups not closed at the end of the file\n");

  const std::string deep = Write("deep.rtf", "{\\rtf1\n\n" + std::string(300, '{') + "x" + std::string(301, '}'));
  const testing::Printed nested = testing::Check(CheckRtf, deep);
  EXPECT_EQ(nested.code, 1);
  EXPECT_EQ(nested.out, deep + ":3: groups nested deeper than 256 levels\n");
}

}  // namespace
}  // namespace vivovoz::tool
