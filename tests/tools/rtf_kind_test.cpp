// The content tool's "dump" and "check" on description files: output, messages and exit codes.

#include "tools/vivovoz/rtf_kind.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/tools/kind_runner.h"

namespace vivovoz::tool {
namespace {

// Feeds description files to DumpRtf and CheckRtf through the runner's Dump and Check, and
// compares the exit code and both captured outputs. The input is either the shared fixture or
// bytes that a test writes into its own temporary folder, which exists from SetUp to TearDown. The
// two commands use their outputs differently: dump sends text to `out` and errors to `err`, while
// check sends its verdict to `out`, even a failure, and warnings to `err`.
class RtfKindTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the six X's, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/rtf_commands_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    // With an error code, remove_all reports most failures through it instead of throwing out of
    // TearDown.
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  // Binary mode keeps line ends and odd bytes as given. The stream is a temporary that closes at
  // the end of its statement, so the file is complete when the path is returned. An earlier file
  // of that name is replaced.
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = dir_ + "/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  std::string dir_;
};

// The tests only read this file; both the dump and the check expectations depend on its contents.
const std::string kFixture = std::string(VIVOVOZ_RTF_FIXTURES) + "/formatted.rtf";

TEST_F(RtfKindTest, DumpWritesOneLinePerParagraph) {
  const testing::Printed run = testing::Dump(DumpRtf, kFixture);
  EXPECT_EQ(run.code, 0);
  // These are five lines but four paragraphs, the number check reports for the same file: the last
  // paragraph holds a line break between "tabbed" and "second line".
  EXPECT_EQ(run.out,
            "The Gilded Flail\n"
            "Forged in Kar\u00E1k, it weighs heavy on the arm.\n"
            "\u03A9\u03BC\u03AD\u03B3\u03B1 \u2013 \u00AB\u041F\u0440\u0438\u0432\u0435\u0442\u00BB\U0001F600 .\n"
            "Left\ttabbed\nsecond line\n");
  EXPECT_EQ(run.err, "");
}

TEST_F(RtfKindTest, DumpOfPlainText) {
  // The input has no final line end, yet the dump ends its last line with one; the CR LF counts as
  // a single break.
  const testing::Printed run = testing::Dump(DumpRtf, Write("notes.txt", "one\r\ntwo"));
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out, "one\ntwo\n");
}

TEST_F(RtfKindTest, MissingFileIsExitOneWithTheRichEditsMessage) {
  const std::string path = dir_ + "/Missing.rtf";
  const testing::Printed dumped = testing::Dump(DumpRtf, path);
  EXPECT_EQ(dumped.code, 1);
  // The path appears twice, once as the prefix and once inside the message itself.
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
  // The final line end does not start a second paragraph, and the count of one takes the singular.
  EXPECT_EQ(run.out, plain + ": ok, plain text, 1 paragraph\n");
  EXPECT_EQ(run.err, "");
}

TEST_F(RtfKindTest, CheckRejectsDamagedRtf) {
  // Both the outer group and the bold group inside it are left open, hence 2.
  const std::string truncated = Write("cut.rtf", "{\\rtf1 {\\b abc");
  const testing::Printed cut = testing::Check(CheckRtf, truncated);
  EXPECT_EQ(cut.code, 1);
  EXPECT_EQ(cut.out, truncated + ": 2 groups not closed at the end of the file\n");

  const std::string deep = Write("deep.rtf", "{\\rtf1\n\n" + std::string(300, '{') + "x" + std::string(301, '}'));
  const testing::Printed nested = testing::Check(CheckRtf, deep);
  EXPECT_EQ(nested.code, 1);
  EXPECT_EQ(nested.out, deep + ":3: groups nested deeper than 256 levels\n");
}

// check warns where the description box is slow or shows less than the file holds, and stays
// quiet about a description of the usual kind.
TEST_F(RtfKindTest, CheckWarnsWhereTheDescriptionBoxIsSlowOrShowsLess) {
  // `warning_starts` holds the beginning of each expected warning, in order; an empty list means
  // that nothing may be printed.
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> warning_starts;
  };
  const Case cases[] = {
      {"a description of the usual kind", "{\\rtf1\\sa120 A few words.\\par More.\\par}", {}},
      {"one long word", "{\\rtf1 " + std::string(300000, 'a') + "}",
       {"300000 characters: the description box lays out the rest while the program runs",
        "a paragraph of 300000 characters: the description box starts a new line after every 16384",
        "a word of 300000 characters: the description box breaks it anywhere"}},
      {"a million empty lines", std::string(1000000, '\n'),
       {"the description box shows only the start of this text", "1000000 paragraphs: past 16384"}},
      {"a picture that is not shown", "{\\rtf1 x\\par{\\pict\\wmetafile8 0100}\\par}",
       {"1 picture is not shown (not PNG or JPEG, damaged, or larger than its bytes can hold; first at line 1)"}},
  };
  for (const Case& c : cases) {
    const testing::Printed run = testing::Check(CheckRtf, Write("case.rtf", c.bytes));
    EXPECT_EQ(run.code, 0) << c.name;
    std::vector<std::string> lines;
    std::istringstream err(run.err);
    for (std::string line; std::getline(err, line);) lines.push_back(line);
    // The counts must match before the loop below indexes both lists, and an extra warning fails
    // here too.
    ASSERT_EQ(lines.size(), c.warning_starts.size()) << c.name << ":\n" << run.err;
    // rfind with position 0 can match only at the start, so this tests a prefix and leaves the
    // rest of the line free.
    for (size_t i = 0; i < lines.size(); ++i)
      EXPECT_EQ(lines[i].rfind(dir_ + "/case.rtf: warning: " + c.warning_starts[i], 0), 0u) << lines[i];
  }
}

}  // namespace
}  // namespace vivovoz::tool
