// The three shipped item descriptions: complete RTF with a bold title, flavour text and a coloured
// line of statistics.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "platform/rtf/rich_text.h"
#include "tests/platform/recording_sink.h"

namespace platform::rtf {
namespace {

using testing::RecordingSink;

class DescriptionFileTest : public ::testing::TestWithParam<const char*> {};

TEST_P(DescriptionFileTest, TitleFlavourAndColouredStatistics) {
  std::ifstream in(std::string(VIVOVOZ_DESCRIPTIONS) + "/" + GetParam(), std::ios::binary);
  ASSERT_TRUE(in) << GetParam();
  std::ostringstream content;
  content << in.rdbuf();

  RecordingSink sink;
  const ReadSummary summary = ReadRichText(content.str(), sink);
  EXPECT_EQ(summary.kind, DocumentKind::kRtf);
  // A file cut off before its closing braces would leave groups open and show here even if its
  // text still read well.
  EXPECT_EQ(summary.unclosed_groups, 0);
  // Stops the test on a wrong count, since the paragraphs are indexed 0 to 2 below.
  ASSERT_EQ(sink.paragraphs.size(), 3u) << sink.AllText();

  const auto& title = sink.paragraphs[0];
  EXPECT_EQ(title.format.alignment, Alignment::kCentre);
  for (const auto& run : title.runs) EXPECT_TRUE(run.bold) << run.text;

  const auto& flavour = sink.paragraphs[1];
  EXPECT_GT(flavour.Text().size(), 100u);
  for (const auto& run : flavour.runs) {
    EXPECT_FALSE(run.bold) << run.text;
    // RTF gives font sizes in half-points, so 8 points is \fs16 in the file.
    EXPECT_FLOAT_EQ(run.size_points, 8.0f) << run.text;
  }

  const auto& statistics = sink.paragraphs[2];
  // regex_match must cover the whole paragraph, with two spaces between the parts: "Weight 12
  // Value 300 gold" passes, while any text before or after it fails.
  EXPECT_TRUE(std::regex_match(statistics.Text(), std::regex("Weight [0-9]+  Value [0-9]+ gold")))
      << statistics.Text();
  for (const auto& run : statistics.runs) EXPECT_TRUE(run.colour.has_value()) << run.text;
}

// The test names use the index because gtest allows only letters, digits and underscores in them,
// which rules out "Ball&Chain.rtf".
INSTANTIATE_TEST_SUITE_P(Shipped, DescriptionFileTest, ::testing::Values("Ball&Chain.rtf", "Shield.rtf", "Default.rtf"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::to_string(info.index);
                         });

}  // namespace
}  // namespace platform::rtf
