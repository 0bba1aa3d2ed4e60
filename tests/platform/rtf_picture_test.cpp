// Pictures in rich text: what the reader hands on from a \pict group, and the header checks that
// keep a picture's declared size within what its bytes can hold.

#include <gtest/gtest.h>

#include <string>

#include "platform/rtf/picture_header.h"
#include "platform/rtf/rich_text.h"
#include "tests/platform/recording_sink.h"

namespace platform::rtf {
namespace {

using testing::RecordingSink;

// Builds PNG and JPEG bytes in memory, with headers that declare a chosen size and filler in place
// of pixel data, and uses them to test picture handling at three levels. CheckPicture gets the
// bytes directly, ShownPictureTwips gets a Picture filled in by hand, and ReadRichText gets whole
// documents. For those documents the bytes are embedded either as text made by Hex or raw behind
// \bin.
std::string BigEndian32(uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}
// The length counts the data alone, not the type or the four CRC bytes. A chunk therefore takes 12
// bytes more than its data, and the empty IEND is exactly 12 bytes long.
std::string Chunk(const std::string& type, const std::string& data) {
  return BigEndian32(static_cast<uint32_t>(data.size())) + type + data + "CRC!";  // the CRC is not checked
}
// A PNG of the given declared size whose chunks hold together (its pixel data is not real).
std::string Png(uint32_t width, uint32_t height, size_t data_bytes = 64) {
  // Lengths are given for the literals with NULs in them, such as the end of the IHDR data, since
  // they would otherwise be cut at the first NUL.
  return std::string("\x89PNG\r\n\x1a\n", 8) +
         Chunk("IHDR", BigEndian32(width) + BigEndian32(height) + std::string("\x08\x02\0\0\0", 5)) +
         Chunk("IDAT", std::string(data_bytes, 'x')) + Chunk("IEND", "");
}
// A JPEG of the given declared size with `scans` scans.
std::string Jpeg(int width, int height, int scans, size_t data_bytes = 64) {
  std::string jpeg("\xFF\xD8", 2);
  // The frame header stores height before width, the reverse of this function's parameters. Its
  // length field, 0x0B, counts 11 bytes: itself, the precision, both sides and one component.
  jpeg += std::string("\xFF\xC0\x00\x0B\x08", 5) + static_cast<char>(height >> 8) + static_cast<char>(height) +
          static_cast<char>(width >> 8) + static_cast<char>(width) + std::string("\x01\x01\x11\x00", 4);
  // The filler holds no 0xFF byte, so it cannot be mistaken for a marker. With zero scans the end
  // marker directly follows the frame header.
  for (int i = 0; i < scans; ++i) jpeg += std::string("\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00", 10) + std::string(data_bytes, 'x');
  return jpeg + std::string("\xFF\xD9", 2);
}
std::string Hex(const std::string& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  // The unsigned type matters: a negative char shifted right would index before the start of
  // kDigits.
  for (unsigned char c : bytes) (hex += kDigits[c >> 4]) += kDigits[c & 15];
  return hex;
}

TEST(CheckPicture, TakesWhatItsBytesCanHold) {
  struct Case {
    const char* name;
    PictureKind kind;
    std::string bytes;
    bool taken;
  };
  std::string cut = Png(4, 4);
  // Takes the CRC and the last two letters of the type from the 12-byte IEND chunk, leaving the
  // chunks before it whole.
  cut.resize(cut.size() - 6);
  std::string overlong = Png(4, 4);
  // Offset 33 is the IDAT length field: 8 signature bytes plus the 25-byte IHDR chunk, which is 13
  // bytes of data and 12 around it.
  overlong.replace(33, 4, BigEndian32(0x7FFFFFF0));  // IDAT declares 2 GiB
  // Each refused picture should fail for the reason in its name. The one past the side limit is
  // therefore a single pixel high and has 100000 data bytes, so that its size in pixels does not
  // look too large for its bytes.
  const Case cases[] = {
      {"small PNG", PictureKind::kPng, Png(16, 8), true},
      {"PNG cut before IEND", PictureKind::kPng, cut, false},
      {"PNG chunk longer than the file", PictureKind::kPng, overlong, false},
      {"PNG side past the limit", PictureKind::kPng, Png(kMaxPictureSide + 1, 1, 100000), false},
      {"PNG larger than its bytes can hold", PictureKind::kPng, Png(4000, 4000, 100), false},
      {"PNG of zero width", PictureKind::kPng, Png(0, 4), false},
      {"not a PNG", PictureKind::kPng, "GIF89a" + std::string(60, 'x'), false},
      {"small JPEG", PictureKind::kJpeg, Jpeg(16, 16, 1), true},
      {"progressive JPEG of ten scans", PictureKind::kJpeg, Jpeg(64, 64, 10), true},
      {"JPEG with more scans than the limit", PictureKind::kJpeg, Jpeg(16, 16, kMaxJpegScans + 1), false},
      {"JPEG without a scan", PictureKind::kJpeg, Jpeg(16, 16, 0), false},
      {"JPEG larger than its bytes can hold", PictureKind::kJpeg, Jpeg(8000, 8000, 1), false},
      {"PNG read as JPEG", PictureKind::kJpeg, Png(16, 8), false},
      {"empty", PictureKind::kPng, "", false},
  };
  // Pictures expected to be taken are also checked at each shorter length. The prefix is copied
  // into its own string, so its end is the end of the buffer and not the middle of a longer one.
  for (const Case& c : cases) {
    const auto size = CheckPicture(c.kind, c.bytes);
    EXPECT_EQ(size.has_value(), c.taken) << c.name;
    // Every truncation of a good picture is refused or read within its bytes, never past them.
    for (size_t n = 0; c.taken && n < c.bytes.size(); ++n) CheckPicture(c.kind, std::string(c.bytes, 0, n));
  }
  EXPECT_EQ(CheckPicture(PictureKind::kPng, Png(16, 8))->width, 16);
  EXPECT_EQ(CheckPicture(PictureKind::kJpeg, Jpeg(24, 12, 1))->height, 12);
}

TEST(ShownPictureTwips, GoalSizeOrPixelsScaled) {
  Picture picture;
  picture.pixel_width = 20, picture.pixel_height = 10;
  EXPECT_EQ(ShownPictureTwips(picture).width, 300);  // 15 twips a pixel
  // The goal size now replaces the pixel size. Each side has its own scale: the width becomes 1440
  // * 50 / 100 = 720, while the height stays 720 because its scale is still unset.
  picture.goal_width_twips = 1440, picture.goal_height_twips = 720, picture.scale_x_percent = 50;
  EXPECT_EQ(ShownPictureTwips(picture).width, 720);
  EXPECT_EQ(ShownPictureTwips(picture).height, 720);
  // Unlimited, this would be 31680 * 1000 / 100 = 316800 twips.
  picture.scale_y_percent = 1000, picture.goal_height_twips = 31680;
  EXPECT_EQ(ShownPictureTwips(picture).height, 31680);  // at most 22 inches
}

TEST(RtfPicture, HandedOnWhereItStandsWithItsSizes) {
  RecordingSink sink;
  const std::string png = Png(16, 8);
  // Hex split by blanks and line ends, a picture property group, Word's wrapper and fallback.
  const std::string rtf = "{\\rtf1 before {\\*\\shppict{\\pict{\\*\\picprop{\\sp{\\sn x}{\\sv 1}}}\\pngblip\\picw423"
                          "\\picwgoal600\\pichgoal300\\picscalex50\\picscaley200 " +
                          Hex(png.substr(0, 20)) + " \r\n" + Hex(png.substr(20)) +
                          "}}{\\nonshppict{\\pict\\wmetafile8 0100}} after\\par}";
  const ReadSummary summary = ReadRichText(rtf, sink);
  ASSERT_EQ(sink.paragraphs.size(), 1u);
  const auto& paragraph = sink.paragraphs[0];
  // The two blanks are those on either side of the picture, which adds no text of its own.
  EXPECT_EQ(paragraph.Text(), "before  after");
  // The metafile in \nonshppict is the fallback for the same picture. It is neither shown nor, as
  // the last check tells, counted as dropped.
  ASSERT_EQ(paragraph.pictures.size(), 1u);
  const auto& shown = paragraph.pictures[0];
  EXPECT_EQ(shown.bytes, png);
  EXPECT_EQ(shown.run_index, 1u);  // after the run "before "
  EXPECT_EQ(shown.picture.kind, PictureKind::kPng);
  // Comes from the PNG header and not from \picw, which says 423.
  EXPECT_EQ(shown.picture.pixel_width, 16);
  EXPECT_EQ(shown.picture.goal_width_twips, 600);
  EXPECT_EQ(shown.picture.scale_y_percent, 200);
  EXPECT_EQ(summary.pictures_dropped, 0);
}

TEST(RtfPicture, OnlyPngAndJpegThatHoldUpAreShown) {
  struct Case {
    const char* name;
    std::string rtf;
    size_t shown;
    int dropped;
  };
  // Dropped counts pictures that would have been visible but could not be used, including one
  // still open when the input ends. A hidden picture counts as neither shown nor dropped. The \bin
  // length is taken from the same JPEG that follows it, because the reader has to step over
  // exactly that many raw bytes.
  const Case cases[] = {
      {"JPEG in binary data", "{\\rtf1 {\\pict\\jpegblip\\bin" + std::to_string(Jpeg(8, 8, 1).size()) + " " +
                                  Jpeg(8, 8, 1) + "}x}", 1, 0},
      {"a metafile", "{\\rtf1 {\\pict\\wmetafile8\\picw10\\pich10 0100090000}x}", 0, 1},
      {"a PNG declaring a huge size", "{\\rtf1 {\\pict\\pngblip " + Hex(Png(100000, 100000)) + "}x}", 0, 1},
      {"a cut PNG at the end of the file", "{\\rtf1 {\\pict\\pngblip " + Hex(Png(4, 4)).substr(0, 60), 0, 1},
      {"hidden", "{\\rtf1 {\\v{\\pict\\pngblip " + Hex(Png(4, 4)) + "}}x}", 0, 0},
      {"an odd hex digit left over", "{\\rtf1 {\\pict\\pngblip " + Hex(Png(4, 4)) + "a}x}", 1, 0},
  };
  for (const Case& c : cases) {
    RecordingSink sink;
    const ReadSummary summary = ReadRichText(c.rtf, sink);
    size_t shown = 0;
    for (const auto& paragraph : sink.paragraphs) shown += paragraph.pictures.size();
    EXPECT_EQ(shown, c.shown) << c.name;
    EXPECT_EQ(summary.pictures_dropped, c.dropped) << c.name;
  }
}

}  // namespace
}  // namespace platform::rtf
