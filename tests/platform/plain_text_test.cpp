// Files that are not RTF read as plain text, one paragraph per line.

#include <gtest/gtest.h>

#include "platform/rtf/rich_text.h"
#include "tests/platform/recording_sink.h"

namespace platform::rtf {
namespace {

using testing::RecordingSink;

// Feeds byte strings that do not begin as RTF to ReadRichText and compares what a RecordingSink
// kept with the expected text. Each PlainCase becomes one run of OneParagraphPerLine, which also
// checks the document kind and that the summary's paragraph count agrees with the paragraphs the
// sink received. A separate test looks at the formats, which stay at their defaults.
struct PlainCase {
  const char* name;
  std::string bytes;
  std::string text;  // every paragraph followed by "\n"
  // GoogleTest finds this by argument lookup and prints the case name instead of the raw bytes.
  friend void PrintTo(const PlainCase& c, std::ostream* os) { *os << c.name; }
};

class PlainTextTest : public ::testing::TestWithParam<PlainCase> {};

TEST_P(PlainTextTest, OneParagraphPerLine) {
  RecordingSink sink;
  const ReadSummary summary = ReadRichText(GetParam().bytes, sink);
  EXPECT_EQ(summary.kind, DocumentKind::kPlainText);
  EXPECT_EQ(summary.paragraphs, static_cast<int>(sink.paragraphs.size()));
  EXPECT_EQ(sink.AllText(), GetParam().text);
}

// The control-character case passes its length, 6, because the embedded zero byte would otherwise
// end the string after "a". The 1252 case holds bytes that are not valid UTF-8: E9 becomes é and
// 80 the euro sign. Names are letters and digits, as test names require.
INSTANTIATE_TEST_SUITE_P(
    Inputs, PlainTextTest,
    ::testing::Values(PlainCase{"Empty", "", ""},
                      PlainCase{"OneLineWithoutBreak", "abc", "abc\n"},
                      PlainCase{"FinalBreakAddsNoParagraph", "abc\n", "abc\n"},
                      PlainCase{"AllLineEndings", "a\r\nb\rc\nd", "a\nb\nc\nd\n"},
                      PlainCase{"EmptyLinesKept", "\n\nx\r\n\r\n", "\n\nx\n\n"},
                      PlainCase{"Utf8Kept", "caf\xC3\xA9 \xE2\x82\xAC", "caf\u00E9 \u20AC\n"},
                      PlainCase{"ByteOrderMarkDropped", "\xEF\xBB\xBFhi", "hi\n"},
                      PlainCase{"OtherBytesAreCodePage1252", "caf\xE9 \x80", "caf\u00E9 \u20AC\n"},
                      PlainCase{"ControlsDroppedTabKept", std::string("a\0b\tc\x07", 6), "ab\tc\n"},
                      PlainCase{"AlmostRtf", "{\\rt", "{\\rt\n"},
                      PlainCase{"RtfAfterBlank", " {\\rtf1 x}", " {\\rtf1 x}\n"}),
    [](const ::testing::TestParamInfo<PlainCase>& info) { return std::string(info.param.name); });

TEST(PlainText, EditorDefaultFormat) {
  RecordingSink sink;
  ReadRichText("one\ntwo", sink);
  ASSERT_EQ(sink.paragraphs.size(), 2u);
  for (const auto& paragraph : sink.paragraphs) {
    EXPECT_EQ(paragraph.format, ParagraphFormat{});
    // This has to stop the test on failure, since runs[0] is read next.
    ASSERT_EQ(paragraph.runs.size(), 1u);
    const auto& run = paragraph.runs[0];
    EXPECT_EQ(run.font_family, "");
    EXPECT_EQ(run.size_points, 0.0f);
    EXPECT_FALSE(run.bold || run.italic || run.underline || run.colour.has_value());
  }
}

}  // namespace
}  // namespace platform::rtf
