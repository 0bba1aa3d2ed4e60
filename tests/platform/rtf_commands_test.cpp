// The content tool's "dump" and "check" on description files: output, messages and exit codes.

#include "tools/vivovoz/rtf_commands.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace vivovoz::tool {
namespace {

// Runs DumpRtf and CheckRtf on real files and compares the return code, the normal output and the
// messages word for word. The fixture makes a new temporary folder for each test, and Write places
// small inputs in it. The streams out_ and err_ keep what earlier calls wrote, so a test that
// compares a stream again after a second call has to empty it first.
class RtfCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X characters in place, so this has to be a writable array and not
    // a pointer to a literal.
    char pattern[] = "/tmp/rtf_commands_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }

  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = dir_ + "/" + name;
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before its path is used.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  std::string dir_;
  std::ostringstream out_, err_;
};

const std::string kFixture = std::string(VIVOVOZ_RTF_FIXTURES) + "/formatted.rtf";

TEST_F(RtfCommandsTest, DumpWritesOneLinePerParagraph) {
  EXPECT_EQ(DumpRtf(kFixture, out_, err_), 0);
  // Four paragraphs give five output lines: the line break inside the last one is written as "\n"
  // too.
  EXPECT_EQ(out_.str(),
            "The Gilded Flail\n"
            "Forged in Kar\u00E1k, it weighs heavy on the arm.\n"
            "\u03A9\u03BC\u03AD\u03B3\u03B1 \u2013 \u00AB\u041F\u0440\u0438\u0432\u0435\u0442\u00BB\U0001F600 .\n"
            "Left\ttabbed\nsecond line\n");
  EXPECT_EQ(err_.str(), "");
}

TEST_F(RtfCommandsTest, DumpOfPlainText) {
  EXPECT_EQ(DumpRtf(Write("notes.txt", "one\r\ntwo"), out_, err_), 0);
  EXPECT_EQ(out_.str(), "one\ntwo\n");
}

TEST_F(RtfCommandsTest, MissingFileIsExitOneWithTheRichEditsMessage) {
  const std::string path = dir_ + "/Missing.rtf";
  EXPECT_EQ(DumpRtf(path, out_, err_), 1);
  EXPECT_EQ(err_.str(), path + ": Cannot open file " + path + "\n");
  EXPECT_EQ(out_.str(), "");
  err_.str("");
  EXPECT_EQ(CheckRtf(dir_, out_, err_), 1);  // a folder is no file either
  EXPECT_EQ(err_.str(), dir_ + ": Cannot open file " + dir_ + "\n");
}

TEST_F(RtfCommandsTest, CheckReportsKindAndParagraphs) {
  EXPECT_EQ(CheckRtf(kFixture, out_, err_), 0);
  EXPECT_EQ(out_.str(), kFixture + ": ok, rtf, 4 paragraphs\n");
  out_.str("");
  const std::string plain = Write("plain.txt", "just one line\n");
  EXPECT_EQ(CheckRtf(plain, out_, err_), 0);
  EXPECT_EQ(out_.str(), plain + ": ok, plain text, 1 paragraph\n");
  EXPECT_EQ(err_.str(), "");
}

TEST_F(RtfCommandsTest, CheckRejectsDamagedRtf) {
  const std::string truncated = Write("cut.rtf", "{\\rtf1 {\\b abc");
  EXPECT_EQ(CheckRtf(truncated, out_, err_), 1);
  // The count includes the document's own group, so the open \b group makes it 2.
  EXPECT_EQ(err_.str(), truncated + ": 2 groups not closed at the end of the file\n");
  EXPECT_EQ(out_.str(), "");

  err_.str("");
  const std::string deep = Write("deep.rtf", "{\\rtf1\n\n" + std::string(300, '{') + "x" + std::string(301, '}'));
  EXPECT_EQ(CheckRtf(deep, out_, err_), 1);
  EXPECT_EQ(err_.str(), deep + ":3: groups nested deeper than 256 levels\n");
}

}  // namespace
}  // namespace vivovoz::tool
