// `vivovoz render inventory` on headless Mesa: every item draws something of its own, indices
// outside the items draw only the background, and bad usage is refused with the right code.

#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/png_writer.h"
#include "tools/vivovoz/render_inventory.h"

namespace vivovoz_tool {
namespace {

namespace fs = std::filesystem;

// A decoded picture: rgb holds width * height * 3 bytes, rows from the top, without the filter
// byte that precedes each row in the PNG data.
struct Png {
  uint32_t width = 0, height = 0;
  std::vector<uint8_t> rgb;
};

// PNG stores its numbers with the high byte first: 00 00 00 60 (hex) gives 96. The first byte is
// widened before the shift because as a promoted int a value of 128 or more would not fit after
// moving up 24 bits.
uint32_t Big32(const uint8_t* p) { return uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3]; }

// Reads back what PngBytes writes (one IDAT, RGB, filter 0), checking every chunk's CRC.
Png DecodePng(const std::vector<uint8_t>& bytes) {
  Png png;
  std::vector<uint8_t> packed;
  EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 4), "PNG");
  // The chunks start after the 8-byte signature. Each one takes 12 bytes besides its data: 4 of
  // length, 4 of type and 4 of CRC.
  for (size_t at = 8; at + 12 <= bytes.size();) {
    const uint32_t length = Big32(&bytes[at]);
    const std::string type(bytes.begin() + static_cast<long>(at) + 4, bytes.begin() + static_cast<long>(at) + 8);
    const uint8_t* data = &bytes[at + 8];
    // The CRC covers the type and the data but not the length, hence the start at at + 4 and the 4
    // extra bytes.
    EXPECT_EQ(crc32(0, &bytes[at + 4], length + 4), Big32(data + length)) << type;
    if (type == "IHDR") png.width = Big32(data), png.height = Big32(data + 4);
    if (type == "IDAT") packed.insert(packed.end(), data, data + length);
    at += 12 + length;
  }
  // Every row is one filter byte plus three bytes per pixel, so a 3x2 picture unpacks to (9 + 1) *
  // 2 = 20 bytes.
  std::vector<uint8_t> raw((png.width * 3 + 1) * png.height);
  uLongf size = raw.size();
  EXPECT_EQ(uncompress(raw.data(), &size, packed.data(), packed.size()), Z_OK);
  for (uint32_t y = 0; y < png.height; ++y) {
    // Only with filter 0 are the row's bytes the pixels themselves; another filter would need
    // undoing before the copy below.
    EXPECT_EQ(raw[y * (png.width * 3 + 1)], 0);
    const auto row = raw.begin() + y * (png.width * 3 + 1) + 1;
    png.rgb.insert(png.rgb.end(), row, row + png.width * 3);
  }
  return png;
}

TEST(PngWriter, RoundTripsThePixelsTopRowFirst) {
  // All 18 values differ, so swapped rows, columns or channels would show. The top row is 1 to 9.
  const std::vector<uint8_t> rgb = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
  const Png png = DecodePng(platform::PngBytesRGB(3, 2, rgb));
  EXPECT_EQ(png.width, 3u);
  EXPECT_EQ(png.height, 2u);
  EXPECT_EQ(png.rgb, rgb);
}

class RenderInventoryTest : public ::testing::Test {
 protected:
  // The process id keeps test processes that run at the same time out of each other's folder.
  fs::path dir = fs::temp_directory_path() / ("render_inventory_" + std::to_string(::getpid()));
  std::ostringstream out, err;

  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override { fs::remove_all(dir); }

  // Returns the exit code. The text gathers in out and err over all runs of a test until the test
  // clears them.
  int Run(std::vector<std::string> args) { return RenderInventory(args, out, err); }

  // Renders through the command line and decodes the file it wrote. The sides 96 and 97 differ so
  // that a swap of width and height is noticed.
  Png Render(int item, int frames = 1) {
    const fs::path file = dir / ("item" + std::to_string(item) + ".png");
    EXPECT_EQ(Run({"--item", std::to_string(item), "--frames", std::to_string(frames), "--size", "96x97", "--content",
                   VIVOVOZ_INVENTORY_CONTENT, "-o", file.string()}),
              0)
        << err.str();
    std::ifstream in(file, std::ios::binary);
    return DecodePng({std::istreambuf_iterator<char>(in), {}});
  }
};

// Pixels that are not the background (0.55, 0.7, 0.8).
size_t DrawnPixels(const Png& png) {
  size_t drawn = 0;
  // The background in bytes is 0.55 * 255 = 140, 0.7 * 255 = 179 and 0.8 * 255 = 204, rounded. A
  // pixel counts as drawn when any channel is more than 2 away, which leaves room for rounding.
  for (size_t i = 0; i + 2 < png.rgb.size(); i += 3)
    if (std::abs(png.rgb[i] - 140) > 2 || std::abs(png.rgb[i + 1] - 179) > 2 || std::abs(png.rgb[i + 2] - 204) > 2) ++drawn;
  return drawn;
}

TEST_F(RenderInventoryTest, EachItemDrawsSomethingOfItsOwn) {
  std::set<std::vector<uint8_t>> pictures;
  for (int item = 0; item <= 5; ++item) {
    const Png png = Render(item, 3);
    EXPECT_EQ(png.width, 96u);
    EXPECT_EQ(png.height, 97u);
    // 96 * 97 / 50 is 186, so an item has to cover about two percent of the picture.
    EXPECT_GT(DrawnPixels(png), 96u * 97u / 50) << "item " << item;
    pictures.insert(png.rgb);
  }
  // The set drops equal pictures, so two items that look the same would leave fewer than six.
  EXPECT_EQ(pictures.size(), 6u);
  EXPECT_EQ(err.str(), "") << "every texture loads";
}

TEST_F(RenderInventoryTest, FramesTurnTheItem) { EXPECT_NE(Render(1, 1).rgb, Render(1, 10).rgb); }

TEST_F(RenderInventoryTest, IndicesOutsideTheItemsDrawOnlyTheBackground) {
  // 6 is one past the last item and -1 one before the first.
  for (int item : {6, -1}) EXPECT_EQ(DrawnPixels(Render(item)), 0u) << item;
}

TEST_F(RenderInventoryTest, BadUsageAndMissingContentAreRefused) {
  const std::string o = (dir / "x.png").string();
  struct Case {
    std::vector<std::string> args;
    int code;
    const char* message;
  };
  const Case cases[] = {
      {{"-o", o}, 2, "--item is required"},
      {{"--item", "1"}, 2, "-o FILE.png is required"},
      {{"--item", "one", "-o", o}, 2, "--item needs an integer, not 'one'"},
      {{"--item", "1", "--frames", "0", "-o", o}, 2, "--frames needs a whole number of at least 1, not '0'"},
      {{"--item", "1", "--size", "96", "-o", o}, 2, "--size needs WxH with sides from 1 to 8192, not '96'"},
      {{"--item", "1", "--colour", "red", "-o", o}, 2, "unknown option --colour"},
      {{"--item", "1", "-o"}, 2, "missing value after -o"},
      {{"--item", "1", "--content", (dir / "nowhere").string(), "-o", o}, 1, "cannot enter the content folder"},
  };
  for (const Case& c : cases) {
    // All cases share the stream, and an old message left in it could satisfy the search for the
    // next one.
    err.str("");
    EXPECT_EQ(Run(c.args), c.code) << c.message;
    EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
  }
  // Checked once after the loop: none of the refused runs may have created the output file.
  EXPECT_FALSE(fs::exists(o));
  out.str("");
  EXPECT_EQ(Run({"--help"}), 0);
  EXPECT_EQ(out.str().rfind("usage: vivovoz render inventory", 0), 0u);
}

TEST_F(RenderInventoryTest, KeepsTheWorkingDirectory) {
  // The working directory belongs to the whole process, so a render that left it changed would
  // break relative paths in whatever runs next.
  const fs::path before = fs::current_path();
  Render(0);
  EXPECT_EQ(fs::current_path(), before);
}

}  // namespace
}  // namespace vivovoz_tool
