// The BMP decoder against files written byte by byte: every variant it reads, compared pixel by
// pixel (and, where ImageMagick is installed, with what ImageMagick reads from the same file),
// and broken files, which must give a reason and no pixels.

#include "ruvodadi/bmp_decoder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <algorithm>
#include <functional>
#include <span>

#include "tests/support/bmp_writer.h"

namespace ruvodadi {
namespace {

using vivovoz::testing::BmpLayout;
using vivovoz::testing::RleBmp;
using vivovoz::testing::SolidRleStream;
using vivovoz::testing::PixelValues;
using vivovoz::testing::Rgb;
using vivovoz::testing::Set32;
using vivovoz::testing::WriteBmp;

std::vector<Rgb> Palette(size_t entries) {
  std::vector<Rgb> palette;
  for (size_t k = 0; k < entries; ++k)
    palette.push_back({uint8_t(k * 37 + 5), uint8_t(k * 91 + 17), uint8_t(255 - k * 13)});
  return palette;
}

enum class Content { kVaried, kRuns };

// Pixel values for a picture: colour-table indices below `entries`, or 0xRRGGBB colours.
PixelValues Values(int width, int height, const BmpLayout& layout, Content content) {
  PixelValues values;
  for (int row = 0; row < height; ++row) {
    for (int x = 0; x < width; ++x) {
      if (layout.bits <= 8) {
        const uint32_t n = static_cast<uint32_t>(layout.palette.size());
        values.push_back(content == Content::kRuns ? (x / 4 + row) % n : (x * 7 + row * 3) % n);
      } else {
        values.push_back(uint32_t((x * 40 + row * 7) & 0xFF) << 16 | uint32_t((x * 13 + row * 50) & 0xFF) << 8 |
                         uint32_t((x * x + row * 91) & 0xFF));
      }
    }
  }
  return values;
}

struct Variant {
  const char* name;
  int width, height;
  BmpLayout layout;
  Content content = Content::kVaried;
  const char* imagemagick_differs = nullptr;  // why ImageMagick reads this file otherwise
};

BmpLayout Indexed(uint32_t header, uint16_t bits, size_t entries, uint32_t compression = 0, bool top_down = false) {
  BmpLayout s;
  s.header_size = header;
  s.bits = bits;
  s.compression = compression;
  s.top_down = top_down;
  s.palette = Palette(entries);
  return s;
}

BmpLayout Direct(uint32_t header, uint16_t bits, bool top_down = false) {
  BmpLayout s;
  s.header_size = header;
  s.bits = bits;
  s.top_down = top_down;
  return s;
}

BmpLayout Masked(uint32_t header, uint16_t bits, std::array<uint32_t, 3> masks) {
  BmpLayout s = Direct(header, bits);
  s.compression = 3;
  s.masks = masks;
  return s;
}

const Variant kVariants[] = {
    {"core_1bit", 13, 3, Indexed(12, 1, 2)},
    {"core_4bit", 7, 4, Indexed(12, 4, 16)},
    {"core_8bit", 5, 3, Indexed(12, 8, 256)},
    {"core_24bit", 5, 3, Direct(12, 24)},
    {"info_1bit", 17, 3, Indexed(40, 1, 2)},
    {"info_4bit", 7, 5, Indexed(40, 4, 16)},
    {"info_4bit_short_table", 9, 2, Indexed(40, 4, 5)},
    {"info_8bit", 6, 4, Indexed(40, 8, 256)},
    {"info_8bit_short_table", 6, 4, Indexed(40, 8, 20)},
    {"info_8bit_top_down", 6, 4, Indexed(40, 8, 20, 0, true)},
    {"info_16bit_555", 5, 3, Direct(40, 16)},
    {"info_16bit_565_bitfields", 5, 3, Masked(40, 16, {0xF800, 0x07E0, 0x001F})},
    {"info_24bit", 5, 3, Direct(40, 24)},
    {"info_24bit_top_down", 5, 3, Direct(40, 24, true)},
    {"info_32bit", 4, 3, Direct(40, 32)},
    {"info_32bit_bitfields_bgra", 4, 3, Masked(40, 32, {0x0000FF00, 0x00FF0000, 0xFF000000})},
    {"v2_16bit_555_bitfields", 5, 2, Masked(52, 16, {0x7C00, 0x03E0, 0x001F})},
    {"info_16bit_444_bitfields", 5, 2, Masked(40, 16, {0x0F00, 0x00F0, 0x000F}), Content::kVaried,
     "ImageMagick widens 4-bit channels by shifting (15 -> 240); repeating the bits gives 255"},
    {"v3_32bit", 3, 3, Direct(56, 32)},
    {"v4_24bit", 5, 3, Direct(108, 24)},
    {"v4_16bit_565_bitfields", 3, 4, Masked(108, 16, {0xF800, 0x07E0, 0x001F})},
    {"v5_8bit_top_down", 6, 3, Indexed(124, 8, 200, 0, true)},
    {"v5_32bit_bitfields", 4, 2, Masked(124, 32, {0x00FF0000, 0x0000FF00, 0x000000FF})},
    {"rle8_absolute", 9, 4, Indexed(40, 8, 50, 1)},
    {"rle8_runs", 19, 4, Indexed(40, 8, 50, 1), Content::kRuns},
    {"rle4_absolute", 9, 4, Indexed(40, 4, 16, 2)},
    {"rle4_runs", 19, 3, Indexed(40, 4, 11, 2), Content::kRuns},
};

std::vector<uint8_t> ExpectedPixels(const Variant& v, const PixelValues& values) {
  std::vector<uint8_t> out;
  for (uint32_t value : values) {
    const Rgb c = vivovoz::testing::ExpectedColour(v.layout, value);
    out.insert(out.end(), c.begin(), c.end());
  }
  return out;
}

class VariantTest : public ::testing::TestWithParam<Variant> {};

TEST_P(VariantTest, DecodesEveryPixelBottomRowFirst) {
  const Variant& v = GetParam();
  const PixelValues values = Values(v.width, v.height, v.layout, v.content);
  const DecodedBmp decoded = DecodeBmp(WriteBmp(v.width, v.height, values, v.layout));
  ASSERT_TRUE(decoded.ok()) << decoded.error;
  EXPECT_EQ(decoded.width, v.width);
  EXPECT_EQ(decoded.height, v.height);
  EXPECT_EQ(decoded.pixels, ExpectedPixels(v, values));
}

// The test files themselves checked by another reader: ImageMagick's picture, top row first,
// must be ours turned upside down.
TEST_P(VariantTest, AgreesWithImageMagick) {
  if (access(VIVOVOZ_IMAGEMAGICK_CONVERT, X_OK) != 0) GTEST_SKIP() << "ImageMagick is not installed";
  const Variant& v = GetParam();
  if (v.imagemagick_differs) GTEST_SKIP() << v.imagemagick_differs;
  const PixelValues values = Values(v.width, v.height, v.layout, v.content);
  const std::string path = ::testing::TempDir() + "/variant_" + v.name + ".bmp";
  vivovoz::testing::WriteFile(path, WriteBmp(v.width, v.height, values, v.layout));

  const std::string command = std::string(VIVOVOZ_IMAGEMAGICK_CONVERT) + " '" + path + "' -depth 8 ppm:-";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  int width = 0, height = 0, max = 0;
  const int fields = std::fscanf(pipe, "P6 %d %d %d", &width, &height, &max);
  std::fgetc(pipe);  // the one blank after the header
  std::vector<uint8_t> top_first(static_cast<size_t>(width > 0 && height > 0 ? width * height * 3 : 0));
  const size_t got = std::fread(top_first.data(), 1, top_first.size(), pipe);
  pclose(pipe);
  ASSERT_EQ(fields, 3) << command;
  ASSERT_EQ(width, v.width);
  ASSERT_EQ(height, v.height);
  ASSERT_EQ(got, top_first.size());

  const DecodedBmp decoded = DecodeBmp(WriteBmp(v.width, v.height, values, v.layout));
  ASSERT_TRUE(decoded.ok()) << decoded.error;
  const size_t row = static_cast<size_t>(width) * 3;
  for (int r = 0; r < height; ++r)
    EXPECT_TRUE(std::equal(decoded.pixels.begin() + r * row, decoded.pixels.begin() + (r + 1) * row,
                           top_first.begin() + (height - 1 - r) * row))
        << "row " << r << " from the bottom";
}

INSTANTIATE_TEST_SUITE_P(Variants, VariantTest, ::testing::ValuesIn(kVariants),
                         [](const auto& info) { return std::string(info.param.name); });

// An RLE8 stream using every escape: an encoded run, a delta, an early end of line, an absolute
// run of odd length with its pad byte. Skipped pixels take colour-table entry 0; a run past the
// right edge is cut off.
TEST(RleTest, EscapesMoveAndSkipAsTheFormatSays) {
  BmpLayout layout = Indexed(40, 8, 4, 1);
  std::vector<uint8_t> file = WriteBmp(4, 3, PixelValues(12, 0), layout);
  const uint32_t offset = 14 + 40 + 4 * 4;
  file.resize(offset);
  const std::vector<uint8_t> stream = {2, 1,           // row 0: two of colour 1
                                       0, 2, 1, 1,     // delta: right 1, up 1 -> (3, 1)
                                       1, 2,           // row 1, x 3: colour 2
                                       0, 0,           // end of line -> row 2
                                       0, 3, 3, 2, 1, 0,  // absolute 3, 2, 1 and the pad byte
                                       5, 3,           // a run of 5 from x 3: only one fits
                                       0, 1};          // end of bitmap
  file.insert(file.end(), stream.begin(), stream.end());
  const DecodedBmp decoded = DecodeBmp(file);
  ASSERT_TRUE(decoded.ok()) << decoded.error;
  const std::vector<int> expected_indices = {1, 1, 0, 0, 0, 0, 0, 2, 3, 2, 1, 3};
  std::vector<uint8_t> expected;
  for (int i : expected_indices) expected.insert(expected.end(), layout.palette[i].begin(), layout.palette[i].end());
  EXPECT_EQ(decoded.pixels, expected);
}

// ---- What an RLE stream can describe ----

std::vector<uint8_t> Repeated(std::vector<uint8_t> piece, size_t times, std::vector<uint8_t> end) {
  std::vector<uint8_t> stream;
  for (size_t i = 0; i < times; ++i) stream.insert(stream.end(), piece.begin(), piece.end());
  stream.insert(stream.end(), end.begin(), end.end());
  return stream;
}

// A stream may leave pixels to skips, but above 2048 x 2048 it must hold a byte for every 128
// pixels: a file of a few bytes cannot make the decoder fill a huge picture, while what an
// encoder writes out in full still decodes.
TEST(RleTest, APictureItsDataCannotDescribeIsRefusedBeforeItsPixelsExist) {
  const std::vector<uint8_t> end_of_bitmap = {0, 1};
  struct Case {
    const char* name;
    int width, height;
    uint16_t bits;
    std::vector<uint8_t> stream;
    const char* reason;  // nullptr: decodes
  };
  const Case cases[] = {
      {"RLE8 8192 x 8192, end of bitmap only", 8192, 8192, 8, end_of_bitmap,
       "RLE8 data of 2 bytes from offset 62 cannot describe 8192 x 8192 pixels"},
      {"RLE4 4096 x 4096, end of bitmap only", 4096, 4096, 4, end_of_bitmap, "RLE4 data of 2 bytes"},
      {"RLE8 8192 x 8192, deltas to the top", 8192, 8192, 8, Repeated({0, 2, 0, 255}, 33, end_of_bitmap),
       "RLE8 data of 134 bytes"},
      {"RLE8 4096 x 4096, ends of line to the top", 4096, 4096, 8, Repeated({0, 0}, 4096, end_of_bitmap),
       "needs a byte of data for every 128 pixels, 131072 bytes here"},
      {"RLE8 4096 x 4096, junk after the end of bitmap", 4096, 4096, 8,
       Repeated({0, 1}, 100000, {}), "RLE8 data of 2 bytes"},
      {"RLE8 2048 x 2048 (the most any stream may skip), end of bitmap only", 2048, 2048, 8, end_of_bitmap,
       nullptr},
      {"RLE8 2048 x 2049, end of bitmap only", 2048, 2049, 8, end_of_bitmap, "cannot describe"},
      {"RLE8 solid 4096 x 4096", 4096, 4096, 8, SolidRleStream(4096, 4096, 8, 1), nullptr},
      {"RLE4 solid 4096 x 4096", 4096, 4096, 4, SolidRleStream(4096, 4096, 4, 1), nullptr},
  };
  for (const Case& c : cases) {
    const std::vector<uint8_t> file = RleBmp(c.width, c.height, c.bits, c.stream);
    const DecodedBmp decoded = DecodeBmp(file);
    if (c.reason) {
      EXPECT_NE(decoded.error.find(c.reason), std::string::npos) << c.name << ": " << decoded.error;
      EXPECT_TRUE(decoded.pixels.empty()) << c.name;
      continue;
    }
    ASSERT_TRUE(decoded.ok()) << c.name << ": " << decoded.error;
    ASSERT_EQ(decoded.pixels.size(), size_t(c.width) * c.height * 3) << c.name;
    const uint8_t every = c.stream.size() > 2 ? 255 : 0;  // white runs, or all skipped (black)
    EXPECT_EQ(std::count(decoded.pixels.begin(), decoded.pixels.end(), every), std::ptrdiff_t(decoded.pixels.size()))
        << c.name;
  }
}

// The headers alone tell how much of a file decoding needs, and refuse what cannot decode.
TEST(MeasureTest, TheHeadersBoundWhatIsRead) {
  const std::vector<uint8_t> rgb = WriteBmp(3, 2, Values(3, 2, Direct(40, 24), Content::kVaried), Direct(40, 24));
  // Rows of 9 bytes and 3 of padding; the last row's padding is not needed, nor any byte after.
  EXPECT_EQ(MeasureBmp(rgb, rgb.size()).bytes, 54u + 12 + 9);
  EXPECT_EQ(MeasureBmp(rgb, 1ull << 40).bytes, 54u + 12 + 9);
  EXPECT_EQ(MeasureBmp(rgb, rgb.size() - 4).error, "pixel data needs 21 bytes from offset 54, the file has 20 there");

  // An RLE stream is read up to the longest the picture can take: 2 bytes a pixel and a row.
  const std::vector<uint8_t> solid = RleBmp(4096, 4096, 8, SolidRleStream(4096, 4096, 8, 1));
  const std::span<const uint8_t> head(solid.data(), kBmpHeadBytes);
  EXPECT_EQ(MeasureBmp(head, solid.size()).bytes, solid.size());
  EXPECT_EQ(MeasureBmp(head, 1ull << 40).bytes, 62 + 2ull * 4096 * 4096 + 2 * 4096 + 2);
  const BmpExtent bomb = MeasureBmp(head, 64);
  EXPECT_EQ(bomb.error.rfind("RLE8 data of 2 bytes from offset 62 cannot describe 4096 x 4096 pixels", 0), 0u)
      << bomb.error;
  EXPECT_EQ(MeasureBmp({rgb.data(), 20}, 20).error, "file ends inside the 40-byte bitmap header at offset 14");
}

// ---- Broken files ----

std::vector<uint8_t> SmallFile(const BmpLayout& layout, int width, int height) {
  return WriteBmp(width, height, Values(width, height, layout, Content::kVaried), layout);
}

void ExpectRejected(const std::vector<uint8_t>& file, const std::string& reason_part, const std::string& label) {
  const DecodedBmp decoded = DecodeBmp(file);
  EXPECT_FALSE(decoded.ok()) << label;
  EXPECT_TRUE(decoded.pixels.empty()) << label;
  EXPECT_EQ(decoded.width, 0) << label;
  EXPECT_NE(decoded.error.find(reason_part), std::string::npos) << label << ": " << decoded.error;
}

// Every prefix of a file: the ones that cut into the headers, the colour table or the pixel data
// are rejected; only the padding of the last row may be missing.
TEST(BrokenFileTest, EveryTruncationIsRejectedUpToTheLastRowsPadding) {
  struct Case {
    const char* name;
    std::vector<uint8_t> file;
    size_t shortest_readable;
  };
  const std::vector<uint8_t> rgb = SmallFile(Direct(40, 24), 3, 2);           // rows of 9 + 3 pad
  const std::vector<uint8_t> indexed = SmallFile(Indexed(12, 8, 6), 5, 3);     // rows of 5 + 3 pad
  const std::vector<uint8_t> rle = SmallFile(Indexed(40, 4, 16, 2), 9, 2);     // ends with its mark
  const Case cases[] = {{"24-bit", rgb, rgb.size() - 3}, {"core 8-bit", indexed, indexed.size() - 3},
                        {"rle4", rle, rle.size()}};
  for (const Case& c : cases) {
    ASSERT_TRUE(DecodeBmp(c.file).ok()) << c.name;
    for (size_t length = 0; length < c.file.size(); ++length) {
      const std::vector<uint8_t> prefix(c.file.begin(), c.file.begin() + static_cast<long>(length));
      const DecodedBmp decoded = DecodeBmp(prefix);
      EXPECT_EQ(decoded.ok(), length >= c.shortest_readable) << c.name << ", " << length << " bytes: " << decoded.error;
      EXPECT_EQ(decoded.pixels.size(), decoded.ok() ? size_t(decoded.width) * decoded.height * 3 : 0u);
    }
  }
}

TEST(BrokenFileTest, BadHeadersAreRejectedWithTheirReason) {
  struct Case {
    const char* name;
    std::function<void(std::vector<uint8_t>&)> damage;
    const char* reason;
  };
  const BmpLayout base = Direct(40, 24);
  auto set32 = [](size_t at, uint32_t v) { return [=](std::vector<uint8_t>& f) { Set32(f, at, v); }; };
  auto set16 = [](size_t at, uint16_t v) {
    return [=](std::vector<uint8_t>& f) {
      f[at] = static_cast<uint8_t>(v);
      f[at + 1] = static_cast<uint8_t>(v >> 8);
    };
  };
  const Case cases[] = {
      {"no signature", [](auto& f) { f[0] = 'P'; }, "not a BMP file"},
      {"header size 64", set32(14, 64), "unsupported bitmap header size 64"},
      {"header size huge", set32(14, 0xFFFFFFF0u), "unsupported bitmap header size"},
      {"width 0", set32(18, 0), "empty or negative"},
      {"negative width", set32(18, static_cast<uint32_t>(-3)), "empty or negative"},
      {"height 0", set32(22, 0), "empty or negative"},
      {"height INT_MIN", set32(22, 0x80000000u), "exceeds the limit"},
      {"width 40000", set32(18, 40000), "exceeds the limit"},
      {"width x height overflows 32 bits", [](auto& f) { Set32(f, 18, 0x10000); Set32(f, 22, 0x10001); },
       "exceeds the limit"},
      {"32768 x 32768, sides at the limit", [](auto& f) { Set32(f, 18, 32768); Set32(f, 22, 32768); },
       "exceeds the limit"},
      {"8192 x 8192 in a tiny file", [](auto& f) { Set32(f, 18, 8192); Set32(f, 22, 8192); }, "pixel data needs"},
      {"2 bits per pixel", set16(28, 2), "unsupported 2 bits per pixel"},
      {"0 bits per pixel", set16(28, 0), "unsupported 0 bits per pixel"},
      {"JPEG compression", set32(30, 4), "unsupported compression 4 (JPEG)"},
      {"RLE8 with 24 bits", set32(30, 1), "does not go with 24 bits"},
      {"bit fields with 24 bits", set32(30, 3), "does not go with 24 bits"},
      {"offset past the end", set32(10, 100000), "past the end"},
      {"offset inside the headers", set32(10, 20), "inside the headers"},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> file = SmallFile(base, 3, 2);
    c.damage(file);
    ExpectRejected(file, c.reason, c.name);
  }
}

TEST(BrokenFileTest, BadTablesMasksAndStreamsAreRejected) {
  // An 8-bit file whose pixel data starts right after the headers has no colour table.
  std::vector<uint8_t> no_table = SmallFile(Indexed(40, 8, 4), 4, 2);
  Set32(no_table, 10, 54);
  ExpectRejected(no_table, "colour table is empty", "no colour table");

  ExpectRejected(SmallFile(Masked(40, 16, {0xF800, 0, 0x001F}), 2, 2), "green colour mask 0", "empty mask");
  ExpectRejected(SmallFile(Masked(40, 16, {0xF000, 0x0F0F, 0x0030}), 2, 2), "not one run of bits", "split mask");
  ExpectRejected(SmallFile(Masked(40, 16, {0xF0000, 0x00F0, 0x000F}), 2, 2), "does not fit 16-bit", "wide mask");
  ExpectRejected(SmallFile(Indexed(40, 8, 4, 1, true), 4, 2), "top-down", "top-down RLE");

  std::vector<uint8_t> core16 = SmallFile(Direct(12, 24), 2, 2);
  core16[24] = 16;  // bits per pixel of a core header
  ExpectRejected(core16, "unsupported 16 bits per pixel", "core 16-bit");

  std::vector<uint8_t> no_end_mark = SmallFile(Indexed(40, 8, 4, 1), 4, 2);
  no_end_mark.resize(no_end_mark.size() - 2);
  no_end_mark.insert(no_end_mark.end(), 200, 0);  // end-of-line marks, never the end of the bitmap
  ExpectRejected(no_end_mark, "before the end-of-bitmap mark", "RLE without end mark");
}

}  // namespace
}  // namespace ruvodadi
