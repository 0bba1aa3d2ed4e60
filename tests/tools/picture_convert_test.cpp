// `vivovoz convert` for pictures, run as the user runs it: pictures into the programs' BMP and
// back, read by the programs' own decoder; errors, limits and warnings.

#include <gtest/gtest.h>
#include <zlib.h>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ruvodadi/bmp_decoder.h"
#include "ruvodadi/bmp_file.h"
#include "tests/support/temp_dir.h"
#include "tests/tools/tool_runner.h"

namespace {

using vivovoz::testing::Lines;
using vivovoz::testing::ToolRun;

// A picture with every pixel different: rows bottom first, as the decoder returns them.
std::vector<uint8_t> PatternPixels(int width, int height) {
  std::vector<uint8_t> pixels;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Values wrap at 256: x = 7, y = 0 gives red 259, stored as 3. Since 53 and 37 are odd,
      // green differs for each row and red for each column within a row as long as both sides are
      // at most 256. A larger picture would repeat pixels and could hide a mix-up.
      pixels.push_back(static_cast<uint8_t>(x * 37 + y * 11));
      pixels.push_back(static_cast<uint8_t>(y * 53 + 7));
      pixels.push_back(static_cast<uint8_t>((x ^ y) * 29 + 200));
    }
  return pixels;
}

QImage ImageOf(int width, int height, const std::vector<uint8_t>& bottom_first) {
  QImage image(width, height, QImage::Format_RGB888);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // QImage counts rows from the top and the vector from the bottom, so y is mirrored. With a 4
      // x 2 picture, y = 0 reads row 1, which starts at byte 12. The vector must hold width x
      // height x 3 bytes, as nothing here checks it.
      const uint8_t* p = &bottom_first[((height - 1 - y) * width + x) * 3];
      image.setPixel(x, y, qRgb(p[0], p[1], p[2]));
    }
  return image;
}

std::vector<uint8_t> PixelsOf(const QImage& loaded) {
  // This undoes ImageOf whatever pixel format the loader chose. A picture that failed to load has
  // height 0, so the result is empty and the caller's comparison fails.
  const QImage image = loaded.convertToFormat(QImage::Format_RGB32);
  std::vector<uint8_t> pixels;
  for (int y = image.height() - 1; y >= 0; --y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = image.pixel(x, y);
      pixels.insert(pixels.end(), {static_cast<uint8_t>(qRed(c)), static_cast<uint8_t>(qGreen(c)),
                                   static_cast<uint8_t>(qBlue(c))});
    }
  return pixels;
}

// What a TGA file may hold besides its pixels: an image ID and a colour map (before the pixels;
// a true-colour picture does not use its colour map), and the picture's origin on the screen.
struct TgaExtras {
  // The length goes into a single header byte, so at most 255 characters fit.
  std::string id;
  // Stored in two bytes, so 65535 is the largest count; zero also clears the header's colour map
  // flag.
  int map_entries = 0;
  int map_entry_bits = 0;
  int x_origin = 0;
};

// An uncompressed true-colour TGA (no footer: what many programs write), bottom row first.
std::string TgaBytes(int width, int height, const std::vector<uint8_t>& bottom_first, const TgaExtras& extras = {}) {
  // The header is 18 bytes and whatever is not set below stays zero. That includes the last byte,
  // where zero means rows run from the bottom up, so the pixels can be appended without turning
  // them over.
  std::string bytes(18, '\0');
  bytes[0] = static_cast<char>(extras.id.size());
  bytes[1] = extras.map_entries > 0 ? 1 : 0;
  bytes[2] = 2;
  // Two-byte numbers are stored low byte first: 256 entries become the bytes 0 and 1.
  bytes[5] = static_cast<char>(extras.map_entries & 255), bytes[6] = static_cast<char>(extras.map_entries >> 8);
  bytes[7] = static_cast<char>(extras.map_entry_bits);
  bytes[8] = static_cast<char>(extras.x_origin & 255), bytes[9] = static_cast<char>(extras.x_origin >> 8);
  bytes[12] = static_cast<char>(width & 255), bytes[13] = static_cast<char>(width >> 8);
  bytes[14] = static_cast<char>(height & 255), bytes[15] = static_cast<char>(height >> 8);
  bytes[16] = 24;
  bytes += extras.id;
  // Entry sizes round up to whole bytes: 16 entries of 24 bits take 48 bytes, and 65535 entries of
  // 0 bits take none. The filler is not zero, so a reader that starts too early picks up wrong
  // colours.
  for (int i = 0; i < extras.map_entries * ((extras.map_entry_bits + 7) / 8); ++i) bytes += static_cast<char>(i * 7);
  // TGA stores blue, green, red, so each triple is reversed. The vector's length must be a
  // multiple of 3.
  for (size_t i = 0; i < bottom_first.size(); i += 3)
    bytes += {static_cast<char>(bottom_first[i + 2]), static_cast<char>(bottom_first[i + 1]),
              static_cast<char>(bottom_first[i])};
  return bytes;
}

void PutU32BigEndian(std::string& out, uint32_t value) {
  // The cast keeps the lowest 8 bits of each shifted value: 40000 (0x9C40) is written as 00 00 9C
  // 40.
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(value >> shift);
}

void PutPngChunk(std::string& png, const std::string& type_and_data) {
  // The argument must begin with the four-letter chunk type, or this subtraction wraps around. The
  // length leaves out the type, while the checksum below covers both type and data.
  PutU32BigEndian(png, static_cast<uint32_t>(type_and_data.size() - 4));
  png += type_and_data;
  PutU32BigEndian(png, static_cast<uint32_t>(
                           crc32(0, reinterpret_cast<const Bytef*>(type_and_data.data()), type_and_data.size())));
}

// A PNG file that declares width x height pixels and holds none of them (an empty IDAT).
std::string PngHeaderOnly(uint32_t width, uint32_t height) {
  std::string header = "IHDR";
  PutU32BigEndian(header, width);
  PutU32BigEndian(header, height);
  // The explicit length keeps the zero bytes, at which a plain literal would end and leave the
  // header chunk short. The first two bytes mean 8 bits per channel and RGB colour.
  header += std::string("\x08\x02\x00\x00\x00", 5);
  std::string png = "\x89PNG\r\n\x1a\n";
  PutPngChunk(png, header);
  PutPngChunk(png, "IDAT");
  PutPngChunk(png, "IEND");
  return png;
}

// A PNG whose text chunk after the picture declares `declared_length` bytes of data and holds
// only `held`: libpng allocates the declared length before it reads any of it.
std::string PngWithLongTextChunk(uint32_t declared_length, const std::string& held) {
  std::string png = PngHeaderOnly(1, 1);
  // An empty chunk is 12 bytes: length, type and checksum. Dropping it from the 57-byte file
  // leaves 45, which is why the expected errors place the text chunk at byte 45.
  png.resize(png.size() - 12);  // IEND goes after the text chunk
  PutU32BigEndian(png, declared_length);
  // No checksum follows the text, so a reader that believes the declared length runs on into the
  // IEND chunk.
  png += "tEXt" + held;
  PutPngChunk(png, "IEND");
  return png;
}

std::string ReadBytes(const std::string& path) {
  // Binary mode keeps every byte as stored. A file that cannot be opened gives an empty string,
  // not an error.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The fixture pairs a folder with a runner that works inside it. Tests put a picture there with Qt
// or with the byte builders above, run the tool by relative names and then decode what it wrote,
// so input and result are compared as pixels and not as file bytes.
class PictureConvertTest : public ::testing::Test {
 protected:
  ToolRun Run(const Lines& args) { return vivovoz::testing::RunTool(dir.Path(), args); }
  vivovoz::testing::TempDir dir;
};

TEST_F(PictureConvertTest, PicturesRoundTripThroughBmpPixelExactly) {
  // Widths such as 1, 3, 5 and 7 need padding at the end of each BMP row, and the unequal sides
  // would show up swapped axes.
  const struct {
    const char* name;
    int width, height;
  } cases[] = {
      {"one.png", 1, 1},      {"odd.png", 3, 5},      {"wide.png", 64, 32},  {"tall.PNG", 2, 128},
      {"one.tga", 1, 1},      {"odd.tga", 5, 3},      {"wide.tga", 32, 16},  {"odd.bmp", 7, 2},
      {"square.tif", 16, 16}, {"square.webp", 8, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string name = c.name;
    const std::vector<uint8_t> pixels = PatternPixels(c.width, c.height);
    if (name.ends_with(".tga")) {
      dir.Write(name, TgaBytes(c.width, c.height, pixels));
    } else if (name.ends_with(".webp")) {
      // Quality 100 makes Qt write WebP without loss; a lossy file could not pass the exact
      // comparison below.
      ASSERT_TRUE(ImageOf(c.width, c.height, pixels).save(QString::fromStdString(dir / name), "webp", 100));
    } else {
      QImage image = ImageOf(c.width, c.height, pixels);
      image.setText("Description", "text chunks are read past");
      ASSERT_TRUE(image.save(QString::fromStdString(dir / name)));
    }

    // Each round writes the same texture.bmp, so from the second one on the tool also has to
    // replace an existing file.
    const ToolRun in = Run({"convert", name, "texture.bmp"});
    ASSERT_EQ(in.exit_code, 0) << (in.err.empty() ? "" : in.err[0]);
    EXPECT_EQ(in.out, Lines{"texture.bmp: ok, " + std::to_string(c.width) + " x " + std::to_string(c.height) + " pixels"});
    const ruvodadi::DecodedBmp texture = ruvodadi::ReadBmpFile(dir / "texture.bmp");
    ASSERT_TRUE(texture.ok()) << texture.error;
    EXPECT_EQ(texture.width, c.width);
    EXPECT_EQ(texture.height, c.height);
    EXPECT_EQ(texture.pixels, pixels);
    // The two headers take 14 + 40 = 54 bytes and each row is padded to a multiple of 4. For 3 x 5
    // pixels, 9 bytes become 12, so the file has 54 + 60 = 114 bytes.
    EXPECT_EQ(ReadBytes(dir / "texture.bmp").size(), 54 + static_cast<size_t>((c.width * 3 + 3) / 4 * 4 * c.height))
        << "24 bits per pixel, uncompressed";

    // The way back starts from the tool's own BMP, so a row order error made in both directions
    // would cancel out here; the decoder check above is what catches it.
    ASSERT_EQ(Run({"convert", "texture.bmp", "back.png"}).exit_code, 0);
    const QImage back(QString::fromStdString(dir / "back.png"));
    EXPECT_EQ(PixelsOf(back), pixels);
  }
}

TEST_F(PictureConvertTest, TgaPixelsAreReadFromBehindTheImageIdAndColourMap) {
  // The bytes ahead of the pixels are the ID plus the map: named-mapped.tga has 1 + 256 x 4 =
  // 1025. A reader that skips the wrong number shifts every colour.
  const struct {
    const char* name;
    TgaExtras extras;
  } cases[] = {
      {"named.tga", {"a picture's name", 0, 0, 0}},
      {"mapped.tga", {"", 16, 24, 0}},
      {"named-mapped.tga", {"x", 256, 32, 0}},
      {"moved.tga", {"", 16, 24, 3}},  // Qt's reader adds the X origin's low byte to the entry size
      {"far.tga", {"", 16, 24, 0x40}},
      {"empty-entries.tga", {"", 65535, 0, 0x40}},  // no bytes, but Qt's reader skips a billion
  };
  const std::vector<uint8_t> pixels = PatternPixels(8, 4);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    dir.Write(c.name, TgaBytes(8, 4, pixels, c.extras));
    const ToolRun in = Run({"convert", c.name, "texture.bmp"});
    ASSERT_EQ(in.exit_code, 0) << (in.err.empty() ? "" : in.err[0]);
    // Both sides, 8 and 4, are powers of two, so not even a warning is due.
    EXPECT_EQ(in.err, Lines{});
    const ruvodadi::DecodedBmp texture = ruvodadi::ReadBmpFile(dir / "texture.bmp");
    ASSERT_TRUE(texture.ok()) << texture.error;
    EXPECT_EQ(texture.pixels, pixels);
  }
}

TEST_F(PictureConvertTest, DumpOfTheConvertedBmpGivesThePngsPixels) {
  const std::vector<uint8_t> pixels = PatternPixels(4, 2);
  ASSERT_TRUE(ImageOf(4, 2, pixels).save(QString::fromStdString(dir / "x.png")));
  ASSERT_EQ(Run({"convert", "x.png", "x.bmp"}).exit_code, 0);
  // The shell sends the dump to a file because the result is binary and has to be compared byte
  // for byte, not as lines. Quoting keeps a folder name with spaces in one piece.
  const std::string command = "cd " + vivovoz::testing::ShellQuoted(dir.Path()) + " && " +
                              vivovoz::testing::ShellQuoted(VIVOVOZ_TOOL) + " dump x.bmp > x.ppm";
  ASSERT_EQ(std::system(command.c_str()), 0);
  // The PPM holds the rows bottom first, as the textures get them.
  EXPECT_EQ(ReadBytes(dir / "x.ppm"), "P6\n4 2\n255\n" + std::string(pixels.begin(), pixels.end()));
}

TEST_F(PictureConvertTest, JpegLoadsClose) {
  // Only the size of this vector is used, 768 bytes; the expected colour is given in the loop.
  const std::vector<uint8_t> pixels(16 * 16 * 3, 0);
  QImage image(16, 16, QImage::Format_RGB888);
  // JPEG changes values slightly, so one flat colour is compared within 6 steps per channel. A
  // pattern with sharp edges would stray much further.
  image.fill(qRgb(200, 40, 90));
  ASSERT_TRUE(image.save(QString::fromStdString(dir / "photo.jpg"), "jpg", 95));
  const ToolRun run = Run({"convert", "photo.jpg", "photo.bmp"});
  EXPECT_EQ(run.exit_code, 0);
  const ruvodadi::DecodedBmp texture = ruvodadi::ReadBmpFile(dir / "photo.bmp");
  ASSERT_TRUE(texture.ok()) << texture.error;
  // The loop reads three values at a time, so a wrong size has to end the test first.
  ASSERT_EQ(texture.pixels.size(), pixels.size());
  for (size_t i = 0; i < texture.pixels.size(); i += 3) {
    EXPECT_NEAR(texture.pixels[i], 200, 6);
    EXPECT_NEAR(texture.pixels[i + 1], 40, 6);
    EXPECT_NEAR(texture.pixels[i + 2], 90, 6);
  }
}

TEST_F(PictureConvertTest, WarnsButWritesWhenSidesAreNotPowersOfTwoOrPixelsTransparent) {
  ASSERT_TRUE(ImageOf(100, 30, PatternPixels(100, 30)).save(QString::fromStdString(dir / "odd.png")));
  const ToolRun odd = Run({"convert", "odd.png", "odd.bmp"});
  EXPECT_EQ(odd.exit_code, 0);
  EXPECT_EQ(odd.out, Lines{"odd.bmp: ok, 100 x 30 pixels"});
  EXPECT_EQ(odd.err, (Lines{"odd.bmp: warning: width 100 is not a power of two; OpenGL 1.1 cannot use the picture as a texture",
                            "odd.bmp: warning: height 30 is not a power of two; OpenGL 1.1 cannot use the picture as a texture"}));
  EXPECT_TRUE(ruvodadi::ReadBmpFile(dir / "odd.bmp").ok());
  // The same 100 x 30 picture draws no warning when the output is a PNG.
  EXPECT_EQ(Run({"convert", "odd.bmp", "odd-again.png"}).err, Lines{}) << "only textures need powers of two";

  QImage glass(2, 2, QImage::Format_ARGB32);
  glass.fill(qRgba(10, 20, 30, 255));
  // The point is in the top row, right column. Its alpha is 0 but its red is 250, so a conversion
  // that blends with a background or clears hidden colours would be noticed.
  glass.setPixel(1, 0, qRgba(250, 0, 0, 0));
  ASSERT_TRUE(glass.save(QString::fromStdString(dir / "glass.png")));
  const ToolRun transparent = Run({"convert", "glass.png", "glass.bmp"});
  EXPECT_EQ(transparent.exit_code, 0);
  EXPECT_EQ(transparent.err,
            Lines{"glass.png: warning: transparent pixels come out opaque; the programs draw pictures without transparency"});
  const ruvodadi::DecodedBmp opaque = ruvodadi::ReadBmpFile(dir / "glass.bmp");
  // Rows come bottom first: 6 bytes for the lower row and 3 for the upper left pixel put the clear
  // one at byte 9.
  EXPECT_EQ(std::vector<uint8_t>(opaque.pixels.begin() + 9, opaque.pixels.end()), (std::vector<uint8_t>{250, 0, 0}))
      << "the colour stays as painted";
}

TEST_F(PictureConvertTest, UnreadableInputExitsOneNamingTheFileAndWritesNothing) {
  dir.Write("text.png", "not a picture\n");
  dir.Write("cut.bmp", "BM\x10\x00");
  // The two size limits are tested apart. Here one side is over 32768 though the area is small; in
  // the next file the sides are fine, but 8193 x 8193 = 67125249 is just over 67108864.
  dir.Write("wide.png", PngHeaderOnly(40000, 1));
  dir.Write("many.png", PngHeaderOnly(8193, 8193));
  // This length is 1952932133, nearly 2 GB. After the chunk type the file has 11 bytes of text and
  // the 12-byte IEND, 23 in all; the expected 19 leaves out four, the size of a checksum.
  dir.Write("text-bomb.png", PngWithLongTextChunk(0x74676125, "date:modify"));
  dir.Write("cut-text.tga", PngWithLongTextChunk(20, "date:modify"));  // goes by content
  // The header alone declares 65535 map entries of 24 bits, 65535 x 3 = 196605 bytes, and nothing
  // follows it. The length 18 is given because the literal contains zero bytes.
  dir.Write("long-map.tga", std::string("\x00\x01\x02\x00\x00\xff\xff\x18\0\0\0\0\x0a\x03\x02\x00\x18\x00", 18));
  std::string short_body = TgaBytes(64, 32, PatternPixels(64, 32));
  // One byte less than 64 x 32 x 3 = 6144 is the smallest possible shortage.
  short_body.pop_back();
  dir.Write("short-body.tga", short_body);
  const std::string limit = " exceeds the limit of 32768 per side and 67108864 pixels";
  const struct {
    const char* file;
    std::string error;
  } cases[] = {
      {"missing.png", "missing.png: File not found"},
      {"text.png", "text.png: cannot read the picture: Unable to read image data"},
      {"cut.bmp", "cut.bmp: file ends inside the 14-byte file header"},
      {"wide.png", "wide.png: picture size 40000 x 1" + limit},
      {"many.png", "many.png: picture size 8193 x 8193" + limit},
      {"text-bomb.png", "text-bomb.png: cannot read the picture: PNG chunk tEXt at byte 45 declares 1952932133 bytes "
                        "of data, but the file holds only 19"},
      {"cut-text.tga", "cut-text.tga: cannot read the picture: PNG chunk tEXt at byte 45 declares 20 bytes of data, "
                       "but the file holds only 19"},
      {"long-map.tga", "long-map.tga: cannot read the picture: TGA image ID and colour map of 196605 bytes run past "
                       "the end of the file (0 bytes after the header)"},
      {"short-body.tga", "short-body.tga: cannot read the picture: TGA picture of 64 x 32 pixels of 3 bytes needs "
                         "6144 bytes, but the file holds only 6143"},
  };
  for (const auto& c : cases) {
    const ToolRun run = Run({"convert", c.file, "out.bmp"});
    EXPECT_EQ(run.exit_code, 1) << c.file;
    EXPECT_EQ(run.out, Lines{}) << c.file;
    ASSERT_FALSE(run.err.empty()) << c.file;
    // Only the last line is compared, so other lines may come before the error.
    EXPECT_EQ(run.err.back(), c.error);
    EXPECT_FALSE(std::filesystem::exists(dir / "out.bmp")) << c.file;
  }
}

// A JPEG written by Qt (progressive when asked), as bytes.
std::string JpegBytes(int width, int height, bool progressive) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpg");
  writer.setProgressiveScanWrite(progressive);
  // ADD_FAILURE is used because the ASSERT macros return without a value, which a function
  // returning a string cannot do.
  if (!writer.write(ImageOf(width, height, PatternPixels(width, height)))) ADD_FAILURE() << "no JPEG written";
  return bytes.toStdString();
}

// `jpeg` with its last scan (from its last start-of-scan marker to the end-of-image marker)
// there `times` times in all.
std::string WithLastScanRepeated(const std::string& jpeg, int times) {
  // The last two bytes are the end marker and are put back at the end. Searching for FF DA is
  // reliable inside scan data, since JPEG writes a zero after any FF that is data. The input must
  // contain at least one scan.
  const size_t end = jpeg.size() - 2, last = jpeg.rfind("\xff\xda");
  std::string scan = jpeg.substr(last, end - last), result = jpeg.substr(0, end);
  // Counting starts at 1 because the first part already holds the scan once; with times = 1 the
  // input comes back unchanged.
  for (int i = 1; i < times; ++i) result += scan;
  return result + "\xff\xd9";
}

// A 2 x 2 GIF: header, screen with a 2-colour table, picture descriptor, LZW data, trailer.
constexpr char kGifBytes[] =
    "GIF89a\x02\x00\x02\x00\x80\x00\x00\xff\x00\x00\x00\x00\xff"
    "\x2c\x00\x00\x00\x00\x02\x00\x02\x00\x00\x02\x03\x84\x1d\x05\x00\x3b";
// The size is passed because the data contains zero bytes; the subtraction drops only the
// literal's own terminator, leaving 36 bytes.
const std::string kGif(kGifBytes, sizeof kGifBytes - 1);

TEST_F(PictureConvertTest, CutPicturesAndScanBombsAreRefusedBeforeDecoding) {
  // The whole files are converted first, so that a later refusal can be put down to the cut and
  // not to a format the tool cannot read.
  const std::string baseline = JpegBytes(64, 64, false), progressive = JpegBytes(64, 64, true);
  dir.Write("whole.gif", kGif);
  ASSERT_EQ(Run({"convert", "whole.gif", "whole.bmp"}).exit_code, 0) << "the uncut GIF must be good";
  dir.Write("progressive.jpg", progressive);
  ASSERT_EQ(Run({"convert", "progressive.jpg", "progressive.bmp"}).exit_code, 0);
  // Exactly the most scans allowed (Qt's progressive JPEG holds a few; its last is repeated).
  int scans = 0;
  // The count is taken from the file because it depends on Qt's encoder. Stepping by 2 moves past
  // the marker just found.
  for (size_t at = progressive.find("\xff\xda"); at != std::string::npos; at = progressive.find("\xff\xda", at + 2)) ++scans;
  // Repeating the last scan adds times - 1 scans. If the file starts with 10, times is 91 and the
  // total 10 + 90 = 100, right at the limit.
  dir.Write("most-scans.jpg", WithLastScanRepeated(progressive, 100 - scans + 1));
  EXPECT_EQ(Run({"convert", "most-scans.jpg", "most-scans.bmp"}).exit_code, 0) << scans << " scans at first";
  ASSERT_TRUE(ImageOf(16, 8, PatternPixels(16, 8)).save(QString::fromStdString(dir / "whole.xbm")));
  const std::string xbm = ReadBytes(dir / "whole.xbm");
  ASSERT_EQ(Run({"convert", "whole.xbm", "whole-xbm.bmp"}).exit_code, 0);

  dir.Write("scans.jpg", WithLastScanRepeated(progressive, 200));
  dir.Write("cut.jpg", baseline.substr(0, baseline.size() / 2));
  // Only the end marker is gone here; the picture data itself is complete.
  dir.Write("no-end.jpg", baseline.substr(0, baseline.size() - 2));
  // The start marker and the first segment fill 20 bytes, so byte 30 falls inside the next
  // segment.
  dir.Write("cut-header.jpg", baseline.substr(0, 30));
  // Byte 30 comes just before the first block of picture data. The next cut, at 15, leaves 2 of
  // the 6 colour table bytes that follow the 13 bytes of header and screen.
  dir.Write("cut.gif", kGif.substr(0, 30));
  dir.Write("cut-table.gif", kGif.substr(0, 15));
  dir.Write("cut.xbm", xbm.substr(0, xbm.size() / 2));
  // The closing brace is put back, so only the number of values shows the damage: 16 pixels take 2
  // bytes per row, and 8 rows need 16.
  dir.Write("short.xbm", xbm.substr(0, xbm.find("0x") + 8) + "};\n");
  // Cutting to n bytes makes the file end at byte n, so these lengths are also the positions in
  // the messages.
  const size_t cut_at = baseline.size() / 2, no_end_at = baseline.size() - 2;
  const struct {
    const char* file;
    std::string error;
  } cases[] = {
      {"scans.jpg", "scans.jpg: cannot read the picture: JPEG file has more than 100 scans"},
      {"cut.jpg", "cut.jpg: cannot read the picture: JPEG file ends at byte " + std::to_string(cut_at) +
                      " inside the data of scan 1"},
      {"no-end.jpg", "no-end.jpg: cannot read the picture: JPEG file ends at byte " + std::to_string(no_end_at) +
                         " inside the data of scan 1"},
      {"cut-header.jpg", "cut-header.jpg: cannot read the picture: JPEG file ends at byte 30 inside a segment of 67 "
                         "bytes at byte 20"},
      {"cut.gif", "cut.gif: cannot read the picture: GIF file ends at byte 30 before its first picture is whole"},
      {"cut-table.gif", "cut-table.gif: cannot read the picture: GIF file ends at byte 15 before its first picture is whole"},
      {"cut.xbm", "cut.xbm: cannot read the picture: XBM file ends before the closing brace of its pixel data"},
      {"short.xbm", "short.xbm: cannot read the picture: XBM file holds 2 of the 16 bytes of its 16 x 8 pixels"},
  };
  for (const auto& c : cases) {
    const ToolRun run = Run({"convert", c.file, "out.bmp"});
    EXPECT_EQ(run.exit_code, 1) << c.file;
    ASSERT_FALSE(run.err.empty()) << c.file;
    EXPECT_EQ(run.err.back(), c.error);
    // All cases share one output name, so a file left by any of them would be found here.
    EXPECT_FALSE(std::filesystem::exists(dir / "out.bmp")) << c.file;
  }
}

TEST_F(PictureConvertTest, BadUsageExitsWithTwo) {
  ASSERT_TRUE(ImageOf(2, 2, PatternPixels(2, 2)).save(QString::fromStdString(dir / "a.png")));
  // Neither a.bmp nor a.xyz is created, so these messages have to come from the names alone,
  // before any file is opened. In the first case both formats are known pictures and only the
  // missing .bmp side is wrong.
  const struct {
    Lines args;
    std::string first_error_line;
  } cases[] = {
      {{"convert", "a.png", "b.jpg"},
       "vivovoz convert: one of IN and OUT must be a .bmp file: pictures convert into or out of the programs' BMP"},
      {{"convert", "a.bmp", "b.xyz"}, "vivovoz convert: b.xyz: not a picture format vivovoz can write"},
      {{"convert", "a.xyz", "b.bmp"}, "vivovoz convert: a.xyz: not a picture format vivovoz can read"},
  };
  for (const auto& c : cases) {
    const ToolRun run = Run(c.args);
    // Code 2 marks a wrong command line, while the tests above expect 1 for files that cannot be
    // read.
    EXPECT_EQ(run.exit_code, 2) << c.first_error_line;
    ASSERT_FALSE(run.err.empty());
    EXPECT_EQ(run.err[0], c.first_error_line);
  }
}

}  // namespace
