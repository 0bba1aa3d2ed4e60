// The rich-text reader on broken input: no crash, bounded work, and the text that can be made out.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/rtf/rich_text.h"
#include "tests/platform/recording_sink.h"

namespace platform::rtf {
namespace {

using testing::RecordingSink;

// Feeds damaged RTF to ReadRichText and compares both what reached the RecordingSink and the
// ReadSummary that comes back. The table pairs each input with the text that should survive and
// the number of groups left open. Separate tests cover nesting around kMaxGroupDepth and the
// prefixes of a complete file. A new sink is used for each read, so nothing carries over from one
// input to the next.
struct MalformedCase {
  const char* name;
  std::string bytes;
  std::string text;         // every paragraph followed by "\n"
  // Includes the document's own group: "{\rtf1 abc{\b def" gives 2.
  int unclosed_groups = 0;
  // GoogleTest finds this by argument lookup and prints the name in place of the bytes, which run
  // to over 200,000 characters in one row.
  friend void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.name; }
};

class MalformedRtfTest : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedRtfTest, GivesSensibleText) {
  RecordingSink sink;
  const ReadSummary summary = ReadRichText(GetParam().bytes, sink);
  EXPECT_FALSE(sink.open());
  // Even a bare "{\rtf" has to be taken as RTF and not as plain text.
  EXPECT_EQ(summary.kind, DocumentKind::kRtf);
  EXPECT_EQ(sink.AllText(), GetParam().text);
  EXPECT_EQ(summary.unclosed_groups, GetParam().unclosed_groups);
}

std::string Repeat(char c, size_t n) { return std::string(n, c); }

// A bad hex escape loses just what was read as part of it: \'zz leaves "zz", while \'4g leaves
// "g". A huge \bin length swallows the rest of the input, closing brace included, hence one open
// group. Groups nested inside a skipped one are not counted, so DeepSkippedGroup reports 2 and not
// 100001. NulBytes passes its length, 14, because the literal would otherwise end at the first
// NUL. ControlBytes splits its literals because a hex escape would take the following "b" as
// another digit.
INSTANTIATE_TEST_SUITE_P(
    Inputs, MalformedRtfTest,
    ::testing::Values(
        MalformedCase{"MissingClosingBraces", R"({\rtf1 abc{\b def)", "abcdef\n", 2},
        MalformedCase{"ExtraClosingBraces", R"({\rtf1 abc}}}x)", "abc\n", 0},
        MalformedCase{"OnlyTheHeader", R"({\rtf)", "", 1},
        MalformedCase{"TrailingBackslash", "{\\rtf1 a\\", "a\n", 1},
        MalformedCase{"BadHexEscape", R"({\rtf1 a\'zzb\'4gc})", "azzbgc\n", 0},
        MalformedCase{"HexEscapeCutShort", R"({\rtf1 a\'4)", "a\n", 1},
        MalformedCase{"HugeUnicode", R"({\rtf1 \u99999999999?x\u-99999?y})", "\uFFFDx\uFFFDy\n", 0},
        MalformedCase{"HighSurrogateAtTheEnd", R"({\rtf1 a\u-10179?})", "a\uFFFD\n", 0},
        MalformedCase{"UnicodeAtTheEnd", R"({\rtf1 a\u1055)", "a\u041F\n", 1},
        MalformedCase{"HugeFontSize", R"({\rtf1\fs99999999999999999999 big})", "big\n", 0},
        MalformedCase{"HugeBinaryLength", R"({\rtf1 a\bin99999999999999999 bcd})", "a\n", 1},
        MalformedCase{"HugeFallbackCount", R"({\rtf1 {\uc99999999 \u65 abc}d})", "Ad\n", 0},
        MalformedCase{"NegativeBinaryLength", R"({\rtf1 a\bin-5 b})", "ab\n", 0},
        MalformedCase{"OverlongControlWord", "{\\rtf1 " + std::string("\\") + Repeat('q', 500) + " x}", "x\n", 0},
        MalformedCase{"OverlongIgnorableWord", "{\\rtf1 {\\*\\" + Repeat('q', 500) + " x}y}", "y\n", 0},
        MalformedCase{"NulBytes", std::string("{\\rtf1 a\0b\\\0c}", 14), "abc\n", 0},
        MalformedCase{"ControlBytes", "{\\rtf1 a\x01\x7f\x1f" "b}", "a\x7f" "b\n", 0},
        MalformedCase{"UnclosedSkippedGroup", R"({\rtf1 a{\info b)", "a\n", 2},
        MalformedCase{"UnclosedFontTable", R"({\rtf1{\fonttbl{\f0 Arial)", "", 3},
        MalformedCase{"StarWithoutWord", R"({\rtf1 {\*{x}y}z})", "xyz\n", 0},
        MalformedCase{"DeepNesting", "{\\rtf1 " + Repeat('{', 100000) + "deep" + Repeat('}', 100001), "deep\n", 0},
        MalformedCase{"DeepNestingNeverClosed", "{\\rtf1 " + Repeat('{', 100000) + "x", "x\n", 100001},
        MalformedCase{"DeepSkippedGroup", "{\\rtf1 {\\object " + Repeat('{', 100000) + "}y", "", 2}),
    [](const ::testing::TestParamInfo<MalformedCase>& info) { return std::string(info.param.name); });

TEST(MalformedRtf, GroupsPastTheDepthLimitAreFlattened) {
  // The innermost group below is one too deep: its text is kept, and its \b lasts until the
  // deepest real group closes.
  RecordingSink sink;
  const std::string rtf =
      "{\\rtf1\n" + Repeat('{', kMaxGroupDepth - 1) + "{\\b x}y" + Repeat('}', kMaxGroupDepth - 1) + "z}";
  const ReadSummary summary = ReadRichText(rtf, sink);
  EXPECT_EQ(summary.too_deep_line, 2);
  EXPECT_EQ(summary.unclosed_groups, 0);
  ASSERT_EQ(sink.paragraphs.size(), 1u);
  const auto& runs = sink.paragraphs[0].runs;
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].text, "xy");
  EXPECT_TRUE(runs[0].bold);
  EXPECT_EQ(runs[1].text, "z");
  EXPECT_FALSE(runs[1].bold);
}

TEST(MalformedRtf, TextNearTheDepthLimitKeepsItsFormat) {
  RecordingSink sink;
  // One level less than the test above: the deepest group sits exactly at the limit, so it is a
  // real group and its closing brace ends the bold.
  const std::string rtf = "{\\rtf1" + Repeat('{', kMaxGroupDepth - 1) + "\\b x" + Repeat('}', kMaxGroupDepth - 1) + "y}";
  const ReadSummary summary = ReadRichText(rtf, sink);
  EXPECT_EQ(summary.too_deep_line, 0);
  ASSERT_EQ(sink.paragraphs.size(), 1u);
  ASSERT_EQ(sink.paragraphs[0].runs.size(), 2u);
  EXPECT_TRUE(sink.paragraphs[0].runs[0].bold);
  EXPECT_FALSE(sink.paragraphs[0].runs[1].bold);
}

// Every prefix of a word processor's file reads without fault, and every prefix that stops before
// the document's closing brace is reported as having open groups.
TEST(MalformedRtf, EveryTruncationOfAProducedFile) {
  std::ifstream in(std::string(VIVOVOZ_RTF_FIXTURES) + "/formatted.rtf", std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  const std::string bytes = content.str();
  // Searching from the back finds the document's own brace even when line ends or other bytes
  // follow it.
  const size_t closing = bytes.find_last_of('}');
  ASSERT_NE(closing, std::string::npos);
  // Five bytes are just enough for the opening "{\rtf"; a shorter prefix would not show what kind
  // of file it is.
  for (size_t length = 5; length <= bytes.size(); ++length) {
    RecordingSink sink;
    const ReadSummary summary = ReadRichText(std::string_view(bytes).substr(0, length), sink);
    ASSERT_FALSE(sink.open()) << length;
    ASSERT_EQ(summary.paragraphs, static_cast<int>(sink.paragraphs.size())) << length;
    // closing is a zero-based index, so a prefix of that length stops just before the brace and
    // still has an open group. One byte more completes the document.
    if (length <= closing)
      ASSERT_GT(summary.unclosed_groups, 0) << length;
    else
      ASSERT_EQ(summary.unclosed_groups, 0) << length;
  }
}

}  // namespace
}  // namespace platform::rtf
