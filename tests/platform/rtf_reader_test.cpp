// The RTF reader on a word processor's output and on small hand-written documents.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/rtf/rich_text.h"
#include "tests/platform/recording_sink.h"

namespace platform::rtf {
namespace {

using testing::RecordedParagraph;
using testing::RecordedRun;
using testing::RecordingSink;

// Passes RTF to ReadRichText and compares the paragraphs, runs and formats that a RecordingSink
// collected. One group of tests reads a word processor's file afresh in SetUp; a table of short
// documents checks the text alone; the rest check character and paragraph formats. Most calls go
// through Read, which adds checks that hold for any document, while OnlyRun and
// OnlyParagraphFormat reduce a document to the one run or format a test is about.
std::string ReadFixture(const std::string& name) {
  std::ifstream in(std::string(VIVOVOZ_RTF_FIXTURES) + "/" + name, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// Checks on every read that the sink was not left open and that the reported paragraph count
// matches what was recorded. These are EXPECT checks because ASSERT cannot be used in a function
// that returns a value. Pass a summary pointer to inspect the other fields.
RecordingSink Read(std::string_view bytes, ReadSummary* summary = nullptr) {
  RecordingSink sink;
  const ReadSummary s = ReadRichText(bytes, sink);
  EXPECT_FALSE(sink.open());
  EXPECT_EQ(s.paragraphs, static_cast<int>(sink.paragraphs.size()));
  if (summary) *summary = s;
  return sink;
}

// formatted.rtf was written by a word processor from formatted.abw (see regenerate.sh).
class ProducerFixtureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string bytes = ReadFixture("formatted.rtf");
    // A fixture that cannot be opened reads as an empty string, so it is caught here and not as a
    // puzzling mismatch later.
    ASSERT_FALSE(bytes.empty());
    sink_ = Read(bytes, &summary_);
    // A fatal failure in SetUp keeps the test body from running, so the tests can index paragraphs
    // 0 to 3 without checking again.
    ASSERT_EQ(sink_.paragraphs.size(), 4u) << sink_.AllText();
  }
  const RecordedParagraph& Paragraph(size_t i) const { return sink_.paragraphs[i]; }

  RecordingSink sink_;
  ReadSummary summary_;
};

TEST_F(ProducerFixtureTest, ReadsAsCompleteRtf) {
  EXPECT_EQ(summary_.kind, DocumentKind::kRtf);
  EXPECT_EQ(summary_.unclosed_groups, 0);
  EXPECT_EQ(summary_.too_deep_line, 0);
}

// The line break in the last paragraph arrives as U+2028, which keeps it apart from the "\n" that
// AllText puts after each paragraph.
TEST_F(ProducerFixtureTest, TextSkipsTablesStylesAndIgnorableGroups) {
  // The producer moved the blank before the character outside the 16-bit range behind its '?'
  // fallback; by the rules that blank is text.
  EXPECT_EQ(sink_.AllText(),
            "The Gilded Flail\n"
            "Forged in Kar\u00E1k, it weighs heavy on the arm.\n"
            "\u03A9\u03BC\u03AD\u03B3\u03B1 \u2013 \u00AB\u041F\u0440\u0438\u0432\u0435\u0442\u00BB\U0001F600 .\n"
            "Left\ttabbed\u2028second line\n");
}

TEST_F(ProducerFixtureTest, TitleIsBoldCentredSixteenPoint) {
  const RecordedParagraph& title = Paragraph(0);
  EXPECT_EQ(title.format.alignment, Alignment::kCentre);
  // Also shows that the title is not split into pieces of equal format; the checks below look at
  // runs[0] alone.
  ASSERT_EQ(title.runs.size(), 1u);
  EXPECT_TRUE(title.runs[0].bold);
  EXPECT_FALSE(title.runs[0].italic);
  EXPECT_FLOAT_EQ(title.runs[0].size_points, 16.0f);
  EXPECT_EQ(title.runs[0].font_family, "Nimbus Roman");
  EXPECT_FALSE(title.runs[0].colour.has_value());
}

TEST_F(ProducerFixtureTest, BodyKeepsJustificationIndentsAndRunFormats) {
  const RecordedParagraph& body = Paragraph(1);
  // Comparing the whole struct also requires the fields not named here, such as spacing and tab
  // stops, to keep their defaults. The negative first-line indent makes a hanging paragraph: its
  // first line starts at 720 - 360 = 360 twips.
  EXPECT_EQ(body.format, (ParagraphFormat{.alignment = Alignment::kJustify,
                                          .left_indent_twips = 720,
                                          .right_indent_twips = 360,
                                          .first_line_indent_twips = -360,
                                          .mark_size_points = 12}));

  const RecordedRun* forged = body.RunWith("Forged");
  ASSERT_NE(forged, nullptr);
  EXPECT_TRUE(forged->italic);
  EXPECT_FALSE(forged->bold);
  EXPECT_FLOAT_EQ(forged->size_points, 12.0f);

  const RecordedRun* karak = body.RunWith("Kar\u00E1k");
  ASSERT_NE(karak, nullptr);
  EXPECT_TRUE(karak->underline);
  EXPECT_FALSE(karak->italic);

  const RecordedRun* heavy = body.RunWith("heavy");
  ASSERT_NE(heavy, nullptr);
  EXPECT_EQ(heavy->colour, (Colour{192, 0, 0}));
  EXPECT_FALSE(heavy->underline);

  const RecordedRun* arm = body.RunWith("arm");
  ASSERT_NE(arm, nullptr);
  EXPECT_EQ(arm->colour, (Colour{0, 128, 0}));
  EXPECT_EQ(arm->font_family, "Courier New");

  // This run stands between the italic and the underlined words, so it shows that the first format
  // has ended and the next has not begun early.
  const RecordedRun* in = body.RunWith(" in ");
  ASSERT_NE(in, nullptr);
  EXPECT_FALSE(in->colour.has_value());
  EXPECT_FALSE(in->italic || in->underline || in->bold);
}

TEST_F(ProducerFixtureTest, RightAlignedNinePointLineAndLeftLine) {
  EXPECT_EQ(Paragraph(2).format.alignment, Alignment::kRight);
  for (const RecordedRun& run : Paragraph(2).runs) EXPECT_FLOAT_EQ(run.size_points, 9.0f);
  // Apart from the size of its paragraph mark, this paragraph must have nothing but default
  // values, so the right alignment of the one before must not carry over.
  EXPECT_EQ(Paragraph(3).format, ParagraphFormat{.mark_size_points = 12});
}

// Small documents, each showing one rule. `text` is every paragraph followed by "\n".
struct TextCase {
  // Becomes part of the test's name, so it must be unique in the table and made of letters, digits
  // and underscores.
  const char* name;
  std::string rtf;
  std::string text;
  friend void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }
};

class RtfTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(RtfTextTest, GivesText) {
  const RecordingSink sink = Read(GetParam().rtf);
  // Because each paragraph ends in "\n", an empty one shows as two in a row: "a\n\nb\n" is three
  // paragraphs.
  EXPECT_EQ(sink.AllText(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, RtfTextTest,
    ::testing::Values(
        TextCase{"CodePage1252", R"({\rtf1\ansi\ansicpg1252 caf\'e9 \'80\'96})", "caf\u00E9 \u20AC\u2013\n"},
        TextCase{"CodePage1250", R"({\rtf1\ansi\ansicpg1250 \'e8\'9a\'b3})", "\u010D\u0161\u0142\n"},
        TextCase{"CodePage1251", R"({\rtf1\ansi\ansicpg1251 \'cf\'f0\'e8})", "\u041F\u0440\u0438\n"},
        TextCase{"UnknownCodePageReadsAs1252", R"({\rtf1\ansi\ansicpg932 \'e9})", "\u00E9\n"},
        TextCase{"UndefinedByteIsReplacement", R"({\rtf1\ansi \'81})", "\uFFFD\n"},
        TextCase{"EightBitByteInCodePage", "{\\rtf1\\ansi\\ansicpg1251 \xcf}", "\u041F\n"},
        TextCase{"FontCharsetChoosesCodePage",
                 R"({\rtf1\ansi\ansicpg1252{\fonttbl{\f0 Arial;}{\f1\fcharset204 Arial Cyr;}}\f1\'cf\f0\'cf})",
                 "\u041F\u00CF\n"},
        TextCase{"UnicodeSkipsOneFallback", R"({\rtf1 \u1055?\u1088?x})", "\u041F\u0440x\n"},
        TextCase{"UnicodeSkipCountFromUc", R"({\rtf1\uc2 \u1055 ab c})", "\u041F c\n"},
        TextCase{"UcZeroSkipsNothing", R"({\rtf1\uc0 \u1055 ab})", "\u041Fab\n"},
        TextCase{"UcIsScopedToGroup", R"({\rtf1{\uc0 \u1055 a}\u1055 b})", "\u041Fa\u041F\n"},
        TextCase{"HexEscapeIsOneFallback", R"({\rtf1 \u1055\'3fx})", "\u041Fx\n"},
        TextCase{"ControlWordIsOneFallback", R"({\rtf1 \u1055\emdash x})", "\u041Fx\n"},
        TextCase{"FallbackSkipStopsAtBrace", R"({\rtf1\uc3{\u1055}xyz})", "\u041Fxyz\n"},
        TextCase{"NegativeUnicode", R"({\rtf1 \u-3913?})", "\uF0B7\n"},
        TextCase{"SurrogatePair", R"({\rtf1 \u-10179?\u-8704?})", "\U0001F600\n"},
        TextCase{"LoneHighSurrogate", R"({\rtf1 \u-10179?x})", "\uFFFDx\n"},
        TextCase{"LoneLowSurrogate", R"({\rtf1 \u-8704?x})", "\uFFFDx\n"},
        TextCase{"EscapedSpecials", R"({\rtf1 a\\b\{c\}d\~e\-f\_g})", "a\\b{c}d\u00A0ef\u2011g\n"},
        TextCase{"NamedCharacters", R"({\rtf1 \lquote a\rquote  \ldblquote b\rdblquote \emdash\endash\bullet})",
                 "\u2018a\u2019 \u201Cb\u201D\u2014\u2013\u2022\n"},
        TextCase{"TabAndLineBreak", R"({\rtf1 a\tab b\line c})", "a\tb\u2028c\n"},
        TextCase{"LineEndsInSourceAreNotText", "{\\rtf1 a\r\nb\nc}", "abc\n"},
        TextCase{"BackslashLineEndIsParagraph", "{\\rtf1 a\\\nb}", "a\nb\n"},
        TextCase{"EmptyParagraphs", R"({\rtf1 a\par\par b\par})", "a\n\nb\n"},
        TextCase{"NoTrailingParagraphAfterLastPar", R"({\rtf1 a\par })", "a\n"},
        TextCase{"IgnorableDestinationSkipped", R"({\rtf1 {\*\generator Writer;}{\*\unknown {nested} x}shown})",
                 "shown\n"},
        TextCase{"InvisibleDestinationsSkipped",
                 R"({\rtf1{\stylesheet{\s0 Normal;}}{\info{\title T}{\author A}}{\header H}{\footer F})"
                 R"({\pict\pngblip 89504e}{\object{\objdata 01}{\result R}}{\footnote N}Body})",
                 "Body\n"},
        TextCase{"FieldShowsItsResult", R"({\rtf1 see {\field{\*\fldinst HYPERLINK "x"}{\fldrslt here}}.})",
                 "see here.\n"},
        TextCase{"ListFallbackTextShown", R"({\rtf1{\*\pn\pnlvlblt{\pntxtb B}}{\pntext *\tab}item})", "*\titem\n"},
        TextCase{"BinaryDataSkipped", "{\\rtf1 a\\bin3 {}}b}", "ab\n"},
        TextCase{"BinaryDataInSkippedGroup", "{\\rtf1 {\\pict\\bin2 }}x}y}", "y\n"},
        TextCase{"TextAfterDocumentIgnored", R"({\rtf1 a}b)", "a\n"},
        TextCase{"SectionEndsOpenParagraphOnly", R"({\rtf1 a\sect b\par\sect})", "a\nb\n"},
        TextCase{"HiddenTextLeftOut", R"({\rtf1 a\v b\v0 c})", "ac\n"},
        TextCase{"HiddenTextEndsWithItsGroup", R"({\rtf1 a{\v b{\b c}}d})", "ad\n"},
        TextCase{"PlainEndsHiddenText", R"({\rtf1 \v a\plain b})", "b\n"},
        TextCase{"HiddenCharactersOfEveryKindLeftOut", R"({\rtf1 \v \u1055?\'e9\tab\emdash x\v0 y})", "y\n"},
        TextCase{"TableCellsAsTabs", R"({\rtf1\trowd\cellx100\cellx200\pard\intbl a\cell b\cell\row c})",
                 "a\tb\t\nc\n"}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

// The one run of a one-paragraph document.
RecordedRun OnlyRun(const std::string& rtf) {
  const RecordingSink sink = Read(rtf);
  // On a wrong count the test is marked as failed and gets an empty run, so the caller's checks
  // continue without indexing a run that is not there.
  if (sink.paragraphs.size() != 1 || sink.paragraphs[0].runs.size() != 1) {
    ADD_FAILURE() << "expected one run in " << rtf << ", got: " << sink.AllText();
    return {};
  }
  return sink.paragraphs[0].runs[0];
}

TEST(RtfCharFormat, TogglesAndTheirOffForms) {
  EXPECT_TRUE(OnlyRun(R"({\rtf1\b x})").bold);
  EXPECT_FALSE(OnlyRun(R"({\rtf1\b\b0 x})").bold);
  EXPECT_TRUE(OnlyRun(R"({\rtf1\i x})").italic);
  EXPECT_FALSE(OnlyRun(R"({\rtf1\i\i0 x})").italic);
  EXPECT_TRUE(OnlyRun(R"({\rtf1\ul x})").underline);
  EXPECT_FALSE(OnlyRun(R"({\rtf1\ul\ul0 x})").underline);
  EXPECT_FALSE(OnlyRun(R"({\rtf1\ul\ulnone x})").underline);
  EXPECT_TRUE(OnlyRun(R"({\rtf1\uldb x})").underline);
  EXPECT_TRUE(OnlyRun(R"({\rtf1\ulwave x})").underline);
  EXPECT_FALSE(OnlyRun(R"({\rtf1\ulc2 x})").underline);  // an underline colour alone underlines nothing
  // Sets every kind of format first, so that \plain has something to undo: the size has to fall
  // from 20 points (\fs40) back to 12.
  const RecordedRun plain = OnlyRun(R"({\rtf1{\colortbl;\red1\green2\blue3;}\b\i\ul\cf1\fs40\plain x})");
  EXPECT_FALSE(plain.bold || plain.italic || plain.underline || plain.colour.has_value());
  EXPECT_FLOAT_EQ(plain.size_points, 12.0f);
}

TEST(RtfCharFormat, GroupRestoresFormatting) {
  // A closing brace brings back the format from before its group. "c" inherits bold and 15 points
  // (\fs30) and adds italic; "d" returns to bold alone. "b" and "d" have the same format but stay
  // separate runs because "c" stands between them.
  const RecordingSink sink = Read(R"({\rtf1 a{\b\fs30 b{\i c}d}e})");
  ASSERT_EQ(sink.paragraphs.size(), 1u);
  const auto& runs = sink.paragraphs[0].runs;
  ASSERT_EQ(runs.size(), 5u);
  EXPECT_EQ(runs[0].text, "a");
  EXPECT_FALSE(runs[0].bold);
  EXPECT_TRUE(runs[1].bold && !runs[1].italic);
  EXPECT_TRUE(runs[2].bold && runs[2].italic);
  EXPECT_FLOAT_EQ(runs[2].size_points, 15.0f);
  EXPECT_EQ(runs[3].text, "d");
  EXPECT_TRUE(runs[3].bold && !runs[3].italic);
  EXPECT_FALSE(runs[4].bold);
  EXPECT_FLOAT_EQ(runs[4].size_points, 12.0f);
}

TEST(RtfCharFormat, SizesInHalfPoints) {
  EXPECT_FLOAT_EQ(OnlyRun(R"({\rtf1 x})").size_points, 12.0f);
  EXPECT_FLOAT_EQ(OnlyRun(R"({\rtf1\fs17 x})").size_points, 8.5f);
  // Zero and negative sizes leave the text at 12 points, the same as with no \fs at all.
  EXPECT_FLOAT_EQ(OnlyRun(R"({\rtf1\fs0 x})").size_points, 12.0f);
  EXPECT_FLOAT_EQ(OnlyRun(R"({\rtf1\fs-4 x})").size_points, 12.0f);
}

TEST(RtfCharFormat, ColoursFromTheTable) {
  // The leading semicolon makes entry 0 an empty one, the automatic colour, so red is entry 1 and
  // blue is entry 2.
  const std::string table = R"({\colortbl;\red255\green0\blue0;\red0\green0\blue255;})";
  EXPECT_EQ(OnlyRun("{\\rtf1" + table + "\\cf2 x}").colour, (Colour{0, 0, 255}));
  EXPECT_FALSE(OnlyRun("{\\rtf1" + table + "\\cf0 x}").colour.has_value());  // the automatic entry
  EXPECT_FALSE(OnlyRun("{\\rtf1" + table + "\\cf9 x}").colour.has_value());  // past the table
  EXPECT_FALSE(OnlyRun(R"({\rtf1\cf1 x})").colour.has_value());                // no table at all
  // Without the leading semicolon entry 0 is a real colour, and \cf0 gives black instead of no
  // colour.
  EXPECT_EQ(OnlyRun(R"({\rtf1{\colortbl\red0\green0\blue0;}\cf0 x})").colour, (Colour{0, 0, 0}));
  // Components are limited to 0 to 255: 999 and 300 become 255, and -5 becomes 0.
  EXPECT_EQ(OnlyRun(R"({\rtf1{\colortbl;\red999\green-5\blue300;}\cf1 x})").colour, (Colour{255, 0, 255}));
}

TEST(RtfCharFormat, FontsFromTheTable) {
  // The second entry has an ignorable group between its keywords and its name; the text of that
  // group must not end up in "Arial".
  const std::string table = R"({\fonttbl{\f0\froman\fcharset0 Times New Roman;}{\f1\fswiss{\*\panose 020b}Arial;}})";
  // \deff comes before the table, so its number can be matched to a font name only once the table
  // has been read.
  EXPECT_EQ(OnlyRun("{\\rtf1\\deff0" + table + " x}").font_family, "Times New Roman");
  EXPECT_EQ(OnlyRun("{\\rtf1\\deff1" + table + " x}").font_family, "Arial");
  EXPECT_EQ(OnlyRun("{\\rtf1" + table + "\\f1 x}").font_family, "Arial");
  // A font number missing from the table gives an empty family name, not the default font's.
  EXPECT_EQ(OnlyRun("{\\rtf1" + table + "\\f7 x}").font_family, "");
  // Entries need no groups of their own; here the semicolon alone ends one font and \f1 begins the
  // next.
  EXPECT_EQ(OnlyRun(R"({\rtf1{\fonttbl\f0\fswiss Arial;\f1\fmodern Courier New;}\f1 x})").font_family, "Courier New");
  // The name's bytes are decoded by the entry's own \fcharset, so \'c0 becomes U+0410. The text
  // names no font and there is no \deff, so font 0 applies.
  EXPECT_EQ(OnlyRun(R"({\rtf1{\fonttbl{\f0\fcharset204 \'c0\'f0\'e8\'e0\'eb;}} x})").font_family,
            "\u0410\u0440\u0438\u0430\u043B");
}

TEST(RtfParagraphFormat, AlignmentAndIndents) {
  const RecordingSink sink =
      Read(R"({\rtf1\pard\qc a\par\qr b\par\qj\li100\ri200\fi-50 c\par\pard d\par\ql\li-99999999999 e\par})");
  ASSERT_EQ(sink.paragraphs.size(), 5u);
  EXPECT_EQ(sink.paragraphs[0].format.alignment, Alignment::kCentre);
  EXPECT_EQ(sink.paragraphs[1].format.alignment, Alignment::kRight);
  EXPECT_EQ(sink.paragraphs[2].format, (ParagraphFormat{.alignment = Alignment::kJustify,
                                                         .left_indent_twips = 100,
                                                         .right_indent_twips = 200,
                                                         .first_line_indent_twips = -50,
                                                         .mark_size_points = 12}));
  // \pard has to clear the alignment and all three indents that the paragraph before had set.
  EXPECT_EQ(sink.paragraphs[3].format, ParagraphFormat{.mark_size_points = 12});
  // Out-of-range indents are limited, not dropped: the lower bound is -31680 twips, or -22 inches
  // at 1440 twips an inch.
  EXPECT_EQ(sink.paragraphs[4].format.left_indent_twips, -31680);
}

TEST(RtfParagraphFormat, FormatAtTheParagraphMarkApplies) {
  // A paragraph takes the format in force at its \par, not at its first character, so \qc after
  // "a" still centres it. The last paragraph has no \par and takes the format in force when the
  // document ends.
  const RecordingSink sink = Read(R"({\rtf1 a\qc\par b{\qr\par}c})");
  ASSERT_EQ(sink.paragraphs.size(), 3u);
  EXPECT_EQ(sink.paragraphs[0].format.alignment, Alignment::kCentre);
  EXPECT_EQ(sink.paragraphs[1].format.alignment, Alignment::kRight);
  EXPECT_EQ(sink.paragraphs[2].format.alignment, Alignment::kCentre);  // the group's \qr ended with it
}

}  // namespace
}  // namespace platform::rtf

namespace platform::rtf {
namespace {

// Calls ReadRichText directly and reports a wrong paragraph count along with the RTF. With no
// paragraphs it returns a default format, so the caller's comparison still has something to work
// on.
ParagraphFormat OnlyParagraphFormat(std::string_view rtf) {
  RecordingSink sink;
  ReadRichText(rtf, sink);
  EXPECT_EQ(sink.paragraphs.size(), 1u) << rtf;
  return sink.paragraphs.empty() ? ParagraphFormat{} : sink.paragraphs[0].format;
}

TEST(RtfParagraphFormat, SpacingLineSpacingAndTabStops) {
  EXPECT_EQ(OnlyParagraphFormat(R"({\rtf1\sb60\sa120 x\par})").space_before_twips, 60);
  EXPECT_EQ(OnlyParagraphFormat(R"({\rtf1\sb60\sa120 x\par})").space_after_twips, 120);
  EXPECT_EQ(OnlyParagraphFormat(R"({\rtf1\sa120\pard x\par})").space_after_twips, 0);
  // Negative spacing counts as none.
  EXPECT_EQ(OnlyParagraphFormat(R"({\rtf1\sa-5 x\par})").space_after_twips, 0);
  // twips is never negative here: the sign in \sl is turned into the kind of spacing.
  struct Case {
    const char* rtf;
    LineSpacing spacing;
    int twips;
  };
  // A negative \sl means an exact height and is stored without its sign, -300 as 300, whatever
  // \slmult says. A positive one is a multiple when \slmult is 1 and a minimum height otherwise.
  // As a multiple, 240 is one line, so 360 is one and a half. \sl0 goes back to single spacing
  // even after \slmult1.
  const Case cases[] = {
      {R"({\rtf1\sl360\slmult1 x\par})", LineSpacing::kMultiple, 360},
      {R"({\rtf1\slmult1\sl480 x\par})", LineSpacing::kMultiple, 480},  // either order
      {R"({\rtf1\sl360\slmult0 x\par})", LineSpacing::kAtLeast, 360},
      {R"({\rtf1\sl-300 x\par})", LineSpacing::kExactly, 300},
      {R"({\rtf1\sl-300\slmult1 x\par})", LineSpacing::kExactly, 300},
      {R"({\rtf1\sl360\slmult1\sl0 x\par})", LineSpacing::kSingle, 0},
      {R"({\rtf1\sl360\pard x\par})", LineSpacing::kSingle, 0},
  };
  for (const Case& c : cases) {
    const ParagraphFormat format = OnlyParagraphFormat(c.rtf);
    EXPECT_EQ(format.line_spacing, c.spacing) << c.rtf;
    EXPECT_EQ(format.line_spacing_twips, c.twips) << c.rtf;
  }
  // \tqr and \tqc apply to the next \tx alone, so the stop at 720 is a left one again. The stops
  // come out sorted by position, and the second \tx720 adds no duplicate: four \tx words give
  // three stops.
  EXPECT_EQ(OnlyParagraphFormat(R"({\rtf1\tqr\tx2880\tx720\tqc\tx1440\tx720 x\par})").tab_stops,
            (std::vector<TabStop>{{720, TabAlignment::kLeft}, {1440, TabAlignment::kCentre},
                                  {2880, TabAlignment::kRight}}));
  std::string many = "{\\rtf1";
  for (int i = 1; i <= 100; ++i) many += "\\tx" + std::to_string(i * 10);
  // Of the 100 different stops, 64 are kept; the rest are ignored without spoiling the paragraph.
  EXPECT_EQ(OnlyParagraphFormat(many + " x\\par}").tab_stops.size(), 64u);
  // \fs40 comes after the text, so it sizes the paragraph mark alone: 40 half-points are 20
  // points.
  EXPECT_FLOAT_EQ(OnlyParagraphFormat(R"({\rtf1 x\fs40\par})").mark_size_points, 20.0f);
}

TEST(RtfCharFormat, KindsStrikeRaisedHighlightAndUnderlineStyles) {
  // Returns the run's full CharFormat, which tells underline styles apart where the checks through
  // OnlyRun ask just whether there is an underline. A document without runs is reported and gives
  // a default format, so nothing is indexed out of range.
  const auto run = [](std::string_view rtf) {
    RecordingSink sink;
    ReadRichText(rtf, sink);
    EXPECT_FALSE(sink.paragraphs.empty() || sink.paragraphs[0].runs.empty()) << rtf;
    return sink.paragraphs.empty() || sink.paragraphs[0].runs.empty() ? CharFormat{} : sink.paragraphs[0].runs[0].format;
  };
  EXPECT_EQ(run(R"({\rtf1{\fonttbl{\f0\froman\fcharset0 Times New Roman;}}\f0 x})").font_generic, FontGeneric::kSerif);
  // Each font keeps its own family keyword: \fmodern from the entry before must not carry over to
  // font 1.
  EXPECT_EQ(run(R"({\rtf1{\fonttbl{\f0\fmodern Courier New;}{\f1\fscript Brush;}}\f1 x})").font_generic,
            FontGeneric::kScript);
  EXPECT_EQ(run(R"({\rtf1{\fonttbl{\f0 Plain;}}\f0 x})").font_generic, FontGeneric::kAny);
  EXPECT_TRUE(run(R"({\rtf1\strike x})").strike);
  EXPECT_FALSE(run(R"({\rtf1\strike\strike0 x})").strike);
  EXPECT_EQ(run(R"({\rtf1\super x})").vertical, VerticalPosition::kSuperscript);
  // Superscript and subscript exclude each other, and the later word wins.
  EXPECT_EQ(run(R"({\rtf1\super\sub x})").vertical, VerticalPosition::kSubscript);
  EXPECT_EQ(run(R"({\rtf1\sub\nosupersub x})").vertical, VerticalPosition::kBaseline);
  EXPECT_EQ(run(R"({\rtf1\up8 x})").baseline_shift_half_points, 8);
  // Without a number \dn means 6 half-points. Downward shifts are stored as negative values,
  // upward ones as positive.
  EXPECT_EQ(run(R"({\rtf1\dn x})").baseline_shift_half_points, -6);
  // A shift of zero puts the text back on the baseline.
  EXPECT_EQ(run(R"({\rtf1\up8\up0 x})").vertical, VerticalPosition::kBaseline);
  EXPECT_EQ(run(R"({\rtf1{\colortbl;\red255\green255\blue0;}\highlight1 x})").highlight, (Colour{255, 255, 0}));
  // \highlight takes its number from the same colour table as \cf, so the empty entry 0 means no
  // highlight.
  EXPECT_FALSE(run(R"({\rtf1{\colortbl;\red255\green255\blue0;}\highlight0 x})").highlight.has_value());
  EXPECT_EQ(run(R"({\rtf1\uldb x})").underline, Underline::kDouble);
  EXPECT_EQ(run(R"({\rtf1\ulwave x})").underline, Underline::kWave);
  EXPECT_EQ(run(R"({\rtf1\uld x})").underline, Underline::kDotted);
  EXPECT_EQ(run(R"({\rtf1\uldash\ulnone x})").underline, Underline::kNone);
}

}  // namespace
}  // namespace platform::rtf
