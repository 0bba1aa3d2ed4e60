// What the description box shows, measured on its pixels: paragraph spacing and line spacing,
// fonts chosen by name and by kind, strike-through, raised and lowered text, and pictures where
// they stand in the text. Each case is loaded from a file as the inventory loads it, into a box
// of the inventory's size, and the box is grabbed on a real display.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QBuffer>
#include <QFontInfo>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/qt/rich_edit_loader.h"
#include "tests/support/read_file.h"

namespace platform {
namespace {

using vivovoz::testing::ReadFile;

// What fontconfig itself matches for a pattern, asked through its own command.
std::string FontconfigFamily(const std::string& pattern) {
  const std::string command = "fc-match -f '%{family[0]}' '" + pattern + "'";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return {};
  char buffer[256];
  std::string family;
  while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) family.append(buffer, n);
  ::pclose(pipe);
  return family;
}

std::string Hex(const QByteArray& bytes) { return bytes.toHex().toStdString(); }

QByteArray Encoded(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format, 95);
  return bytes;
}

QImage Filled(int width, int height, QColor colour) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

bool IsInk(QRgb pixel) { return qGray(pixel) < 128; }

struct Box {
  int left = 0, top = 0, right = -1, bottom = -1;  // inclusive; empty when right < left
  bool Empty() const { return right < left; }
  int Width() const { return Empty() ? 0 : right - left + 1; }
  int Height() const { return Empty() ? 0 : bottom - top + 1; }
};

// The rows of the picture that hold ink, grouped into lines of text: [first row, last row].
std::vector<std::pair<int, int>> InkLines(const QImage& image) {
  std::vector<std::pair<int, int>> lines;
  bool in_line = false;
  for (int y = 0; y < image.height(); ++y) {
    bool ink = false;
    for (int x = 0; x < image.width() && !ink; ++x) ink = IsInk(image.pixel(x, y));
    if (ink && !in_line) lines.push_back({y, y});
    if (ink) lines.back().second = y;
    in_line = ink;
  }
  return lines;
}

// The bounding box of the pixels that `match` accepts inside columns [from, to).
template <typename Match>
Box BoundsOf(const QImage& image, Match match, int from = 0, int to = -1) {
  Box box{image.width(), image.height(), -1, -1};
  for (int y = 0; y < image.height(); ++y)
    for (int x = from; x < (to < 0 ? image.width() : to); ++x)
      if (match(image.pixel(x, y))) {
        box.left = std::min(box.left, x), box.right = std::max(box.right, x);
        box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
      }
  return box;
}

// Column ranges of ink separated by blank columns: the glyphs of a short line, left to right.
std::vector<std::pair<int, int>> InkColumns(const QImage& image) {
  std::vector<std::pair<int, int>> columns;
  bool in_glyph = false;
  for (int x = 0; x < image.width(); ++x) {
    bool ink = false;
    for (int y = 0; y < image.height() && !ink; ++y) ink = IsInk(image.pixel(x, y));
    if (ink && !in_glyph) columns.push_back({x, x});
    if (ink) columns.back().second = x;
    in_glyph = ink;
  }
  return columns;
}

// The inventory's description box (201 x 249, 8-point face) on white, to grab.
class DescriptionBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/rich_text_rendering_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir_ = pattern;
    QFont font("MS Sans Serif", 8);  // as the inventory's form sets it
    font.setStyleHint(QFont::SansSerif);
    edit_.setFont(font);
    edit_.setGeometry(15, 16, 201, 249);
    edit_.setFrameShape(QFrame::NoFrame);
    edit_.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit_.setCursorWidth(0);  // no caret among the ink
    QPalette palette = edit_.palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    edit_.setPalette(palette);
    edit_.show();
  }
  void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }

  // The box's pixels after it loaded `rtf` from a file.
  QImage Show(const std::string& rtf) {
    const std::string path = dir_ + "/Ball&Chain.rtf";
    std::ofstream(path, std::ios::binary) << rtf;
    LoadRichEditFile(edit_, path);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    return edit_.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }

  // The font the box chose for the fragment holding `text`.
  QFontInfo FontOf(const QString& text) {
    const QTextDocument& document = *edit_.document();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
      for (auto it = block.begin(); !it.atEnd(); ++it)
        if (it.fragment().text().contains(text)) return QFontInfo(it.fragment().charFormat().font());
    ADD_FAILURE() << "no fragment holds " << text.toStdString();
    return QFontInfo(QFont());
  }

  std::string dir_;
  QTextEdit edit_;
};

// The distance from the top of the first line's ink to the second's.
int LinePitch(const QImage& image) {
  const auto lines = InkLines(image);
  EXPECT_GE(lines.size(), 2u);
  return lines.size() < 2 ? 0 : lines[1].first - lines[0].first;
}

TEST_F(DescriptionBoxTest, ParagraphAndLineSpacing) {
  const int single = LinePitch(Show(R"({\rtf1\fs16 HHH\par HHH\par})"));
  ASSERT_GT(single, 8);
  struct Case {
    const char* name;
    const char* rtf;
    int pitch;
  };
  // 20 twips a point, 15 twips a pixel: \sa120 is 6 points, 8 pixels.
  const Case cases[] = {
      {"space after", R"({\rtf1\fs16\sa120 HHH\par HHH\par})", single + 8},
      {"space before", R"({\rtf1\fs16\sb240 HHH\par HHH\par})", single + 16},
      {"space after and before add up", R"({\rtf1\fs16\sa120\sb240 HHH\par HHH\par})", single + 24},
      {"exact line height", R"({\rtf1\fs16\sl-480 HHH\par HHH\par})", 32},
      {"at least, more than the font", R"({\rtf1\fs16\sl600 HHH\par HHH\par})", 40},
      {"at least, less than the font", R"({\rtf1\fs16\sl15 HHH\par HHH\par})", single},
      {"line break inside a paragraph with space after", R"({\rtf1\fs16\sa120 HHH\line HHH\par})", single},
  };
  for (const Case& c : cases) EXPECT_EQ(LinePitch(Show(c.rtf)), c.pitch) << c.name;
  // Space before the first paragraph, too.
  EXPECT_EQ(InkLines(Show(R"({\rtf1\fs16\sb240 HHH\par})")).at(0).first - InkLines(Show(R"({\rtf1\fs16 HHH\par})")).at(0).first,
            16);
  // Double spacing: twice the font's line height, give or take the rounding of each line.
  EXPECT_NEAR(LinePitch(Show(R"({\rtf1\fs16\sl480\slmult1 HHH\par HHH\par})")), 2 * single, 2);
}

// Every shipped description puts 6 points (8 pixels) after its paragraphs: without the \sa120 the
// statistics line stands 8 pixels higher.
TEST_F(DescriptionBoxTest, ShippedDescriptionsShowSixPointsAfterParagraphs) {
  for (const char* name : {"Ball&Chain.rtf", "Shield.rtf", "Default.rtf"}) {
    const std::string rtf = ReadFile(std::string(VIVOVOZ_DESCRIPTIONS) + "/" + name);
    ASSERT_NE(rtf.find("\\sa120"), std::string::npos) << name;
    std::string without = rtf;
    without.replace(without.find("\\sa120"), 6, "\\sa0");
    const auto spaced = InkLines(Show(rtf)), packed = InkLines(Show(without));
    ASSERT_EQ(spaced.size(), packed.size()) << name;
    ASSERT_GE(spaced.size(), 3u) << name;
    EXPECT_EQ(spaced.back().first - packed.back().first, 8) << name;
    EXPECT_EQ(spaced[1].first, packed[1].first) << name << ": the title has no space after";
  }
}

TEST_F(DescriptionBoxTest, FontsByNameThroughFontconfigAndByKindWhenUnknown) {
  struct Case {
    const char* name;
    const char* font_entry;
    std::string expected_family;  // what fontconfig matches
    bool fixed_pitch;
  };
  const Case cases[] = {
      {"a name fontconfig maps (to a serif)", R"(\froman Times New Roman)", FontconfigFamily("Times New Roman"), false},
      {"a name fontconfig maps (to a monospace)", R"(\fmodern Courier New)", FontconfigFamily("Courier New"), true},
      {"an unknown serif", R"(\froman Zzyzx Old Style)", FontconfigFamily("serif"), false},
      {"an unknown monospace", R"(\fmodern Zzyzx Typewriter)", FontconfigFamily("monospace"), true},
      {"an unknown sans serif", R"(\fswiss Zzyzx Grotesque)", FontconfigFamily("sans-serif"), false},
  };
  for (const Case& c : cases) {
    ASSERT_FALSE(c.expected_family.empty()) << "fc-match answers nothing";
    Show(std::string(R"({\rtf1{\fonttbl{\f0)") + c.font_entry + R"(;}}\f0\fs16 Sample\par})");
    const QFontInfo info = FontOf("Sample");
    // Qt names the foundry after the family when several make one: "Nimbus Roman [urw]".
    const QString family = info.family();
    EXPECT_EQ(family.left(family.indexOf(" [")).toStdString(), c.expected_family) << c.name;
    EXPECT_EQ(info.fixedPitch(), c.fixed_pitch) << c.name;
  }
}

// A serif face shows serifs: the top of a large "I" is at least twice as wide as its stem; a
// sans serif "I" is a plain bar.
TEST_F(DescriptionBoxTest, TimesNewRomanShowsInASerifFace) {
  const auto top_and_stem = [&](const char* font_entry) {
    const QImage image = Show(std::string(R"({\rtf1{\fonttbl{\f0)") + font_entry + R"(;}}\f0\fs96 I\par})");
    const Box glyph = BoundsOf(image, IsInk);
    const auto ink_width = [&](int y) {
      int width = 0;
      for (int x = glyph.left; x <= glyph.right; ++x) width += IsInk(image.pixel(x, y));
      return width;
    };
    int top = 0;  // the widest of the first rows: the serifs, or the bar's own width
    for (int y = glyph.top; y < glyph.top + 4; ++y) top = std::max(top, ink_width(y));
    return std::pair(top, ink_width((glyph.top + glyph.bottom) / 2));
  };
  const auto [serif_top, serif_stem] = top_and_stem(R"(\froman Times New Roman)");
  EXPECT_GE(serif_top, 2 * serif_stem) << "top " << serif_top << ", stem " << serif_stem;
  const auto [sans_top, sans_stem] = top_and_stem(R"(\fswiss Zzyzx Grotesque)");
  EXPECT_LE(sans_top, sans_stem + 1) << "top " << sans_top << ", stem " << sans_stem;
}

TEST_F(DescriptionBoxTest, StrikeThroughCrossesTheWholeRun) {
  // A row of ink across the blanks between the letters is the strike-through line.
  const auto longest_run = [](const QImage& image) {
    int longest = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0, run = 0; x < image.width(); ++x) longest = std::max(longest, run = IsInk(image.pixel(x, y)) ? run + 1 : 0);
    return longest;
  };
  const int plain = longest_run(Show(R"({\rtf1\fs32 o o o o\par})"));
  const QImage struck = Show(R"({\rtf1\fs32{\strike o o o o}\par})");
  const Box text = BoundsOf(struck, IsInk);
  EXPECT_LT(plain, text.Width() / 3);
  EXPECT_GE(longest_run(struck), text.Width() - 2);
}

TEST_F(DescriptionBoxTest, RaisedAndLoweredText) {
  // The second glyph against the first, a baseline "H": where its ink ends and how tall it is.
  const auto second_against_first = [&](const std::string& rtf) {
    const QImage image = Show(rtf);
    const auto glyphs = InkColumns(image);
    EXPECT_EQ(glyphs.size(), 2u) << rtf;
    if (glyphs.size() != 2) return std::pair(0, 0);
    const Box first = BoundsOf(image, IsInk, glyphs[0].first, glyphs[0].second + 1);
    const Box second = BoundsOf(image, IsInk, glyphs[1].first, glyphs[1].second + 1);
    return std::pair(second.bottom - first.bottom, second.Height() - first.Height());
  };
  const auto [super_drop, super_growth] = second_against_first(R"({\rtf1\fs32 H{\super H}\par})");
  EXPECT_LE(super_drop, -3);
  EXPECT_LT(super_growth, -3);  // smaller
  const auto [sub_drop, sub_growth] = second_against_first(R"({\rtf1\fs32 H{\sub H}\par})");
  EXPECT_GE(sub_drop, 2);
  EXPECT_LT(sub_growth, -3);
  const auto [up_drop, up_growth] = second_against_first(R"({\rtf1\fs32 H{\up12 H}\par})");  // 6 points
  EXPECT_NEAR(up_drop, -8, 2);
  EXPECT_EQ(up_growth, 0);
  const auto [down_drop, down_growth] = second_against_first(R"({\rtf1\fs32 H{\dn12 H}\par})");
  EXPECT_NEAR(down_drop, 8, 2);
  const auto [back_drop, back_growth] = second_against_first(R"({\rtf1\fs32 H{\super\nosupersub H}\par})");
  EXPECT_EQ(back_drop, 0);
  EXPECT_EQ(back_growth, 0);
}

bool IsRed(QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60; }
bool IsBlue(QRgb pixel) { return qBlue(pixel) > 180 && qRed(pixel) < 80 && qGreen(pixel) < 80; }

TEST_F(DescriptionBoxTest, PicturesShowWhereTheyStandAtTheirSize) {
  // A 20 x 10 PNG shown at its goal size of 600 x 300 twips: 40 x 20 pixels, between A and B.
  const std::string png = Hex(Encoded(Filled(20, 10, Qt::red), "PNG"));
  QImage image = Show(R"({\rtf1\fs32 A {\pict\pngblip\picwgoal600\pichgoal300 )" + png + R"(} B\par})");
  const Box red = BoundsOf(image, IsRed);
  ASSERT_GT(red.Width(), 0) << "no picture";
  EXPECT_EQ(red.Width(), 40);
  EXPECT_EQ(red.Height(), 20);
  const auto letters = InkColumns(image);
  ASSERT_EQ(letters.size(), 3u);  // A, the picture (dark enough to count as ink), B
  EXPECT_LT(letters[0].second, red.left);
  EXPECT_GT(letters[2].first, red.right);

  // A 16 x 16 JPEG scaled to 200 % wide and 50 % high, inside Word's picture wrapper, with its
  // metafile fallback left out.
  const std::string jpeg = Hex(Encoded(Filled(16, 16, Qt::blue), "JPEG"));
  image = Show(R"({\rtf1 {\*\shppict{\pict{\*\picprop{\sp{\sn a}{\sv 1}}}\jpegblip\picscalex200\picscaley50 )" + jpeg +
               R"(}}{\nonshppict{\pict\wmetafile8 0100}}\par})");
  const Box blue = BoundsOf(image, IsBlue);
  EXPECT_EQ(blue.Width(), 32);
  EXPECT_EQ(blue.Height(), 8);
}

TEST_F(DescriptionBoxTest, PictureDeclaringAHugeSizeShowsNothing) {
  // A real 4 x 4 PNG whose header claims 100000 x 100000 pixels: refused before decoding.
  QByteArray png = Encoded(Filled(4, 4, Qt::red), "PNG");
  const char huge[] = {0x00, 0x01, static_cast<char>(0x86), static_cast<char>(0xA0)};  // 100000
  png.replace(16, 4, QByteArray(huge, 4));
  png.replace(20, 4, QByteArray(huge, 4));
  const QImage image = Show(R"({\rtf1 A{\pict\pngblip )" + Hex(png) + R"(}B\par})");
  EXPECT_TRUE(BoundsOf(image, IsRed).Empty());
  EXPECT_EQ(edit_.toPlainText(), "AB");
  EXPECT_EQ(InkColumns(image).size(), 2u);
}

}  // namespace
}  // namespace platform
