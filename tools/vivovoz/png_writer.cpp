/*
 * Builds a PNG in memory and optionally saves it. PngBytes puts a filter byte before each row,
 * compresses the rows as one zlib stream and wraps the header, the data and the end mark in chunks
 * through PutChunk.
 */
#include "tools/vivovoz/png_writer.h"

#include <zlib.h>

#include <cassert>
#include <fstream>

namespace vivovoz_tool {

namespace {

// PNG stores its numbers most significant byte first: 258 becomes 0, 0, 1, 2.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// The length counts the data alone, while the checksum covers type and data; `type_at` marks where
// it starts. For the empty IEND the length is 0 and the checksum covers 4 bytes.
void PutChunk(std::vector<uint8_t>& out, const char (&type)[5], const std::vector<uint8_t>& data) {
  Put32(out, static_cast<uint32_t>(data.size()));
  const size_t type_at = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  const uLong crc = crc32(0L, out.data() + type_at, static_cast<uInt>(out.size() - type_at));
  Put32(out, static_cast<uint32_t>(crc));
}

}  // namespace

std::vector<uint8_t> PngBytes(int width, int height, const std::vector<uint8_t>& rgb) {
  assert(width > 0 && height > 0 && rgb.size() == static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
  const size_t row_bytes = static_cast<size_t>(width) * 3;
  // Each row is preceded by its filter type, 0 (none).
  std::vector<uint8_t> raw;
  // One extra byte a row for the filter type: a 2 x 2 picture takes (6 + 1) * 2 = 14 bytes.
  raw.reserve((row_bytes + 1) * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);
    const auto row = rgb.begin() + static_cast<std::ptrdiff_t>(row_bytes * static_cast<size_t>(y));
    raw.insert(raw.end(), row, row + static_cast<std::ptrdiff_t>(row_bytes));
  }
  // The worst-case size, so the buffer has room even for rows that do not compress. compress2 then
  // replaces it with the real length, to which the buffer is cut.
  uLongf packed_size = compressBound(static_cast<uLong>(raw.size()));
  std::vector<uint8_t> packed(packed_size);
  compress2(packed.data(), &packed_size, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION);
  packed.resize(packed_size);

  std::vector<uint8_t> header;
  Put32(header, static_cast<uint32_t>(width));
  Put32(header, static_cast<uint32_t>(height));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter set, no interlace

  std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  PutChunk(out, "IHDR", header);
  PutChunk(out, "IDAT", packed);
  PutChunk(out, "IEND", {});
  return out;
}

// Opening truncates an existing file. If the open fails, the write does nothing and the stream's
// state gives false.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb) {
  const std::vector<uint8_t> bytes = PngBytes(width, height, rgb);
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file);
}

}  // namespace vivovoz_tool
