/*
 * Builds a complete PNG in memory and only then hands it to the file writer. An empty byte vector
 * means failure, so WritePngRGB returns before any file is touched.
 */
#include "platform/png_writer.h"

#include <zlib.h>

#include "platform/atomic_file.h"

namespace platform {

namespace {

// PNG stores integers with the high byte first: 258 becomes 0, 0, 1, 2.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// One chunk: length, type, data, CRC of type and data.
void PutChunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data) {
  // The length counts the data alone, while the CRC also covers the type; type_at is therefore
  // taken after the length is written.
  PutU32(out, static_cast<uint32_t>(data.size()));
  const size_t type_at = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  PutU32(out, static_cast<uint32_t>(crc32(0, &out[type_at], static_cast<uInt>(out.size() - type_at))));
}

}  // namespace

std::vector<uint8_t> PngBytesRGB(int width, int height, const std::vector<uint8_t>& rgb) {
  // The row copies below rely on this exact size: a 2 x 2 picture needs 12 bytes.
  if (width <= 0 || height <= 0 || rgb.size() != static_cast<size_t>(width) * height * 3) return {};
  // Each row is preceded by filter type 0 (none).
  const size_t row = static_cast<size_t>(width) * 3;
  std::vector<uint8_t> raw;
  raw.reserve((row + 1) * height);
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);
    raw.insert(raw.end(), rgb.begin() + static_cast<long>(y * row), rgb.begin() + static_cast<long>((y + 1) * row));
  }
  // The worst-case size is allocated first; compress2 then replaces packed_size with the real one,
  // and the buffer is cut to it.
  uLongf packed_size = compressBound(static_cast<uLong>(raw.size()));
  std::vector<uint8_t> packed(packed_size);
  if (compress2(packed.data(), &packed_size, raw.data(), static_cast<uLong>(raw.size()), 6) != Z_OK) return {};
  packed.resize(packed_size);

  std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  PutU32(header, static_cast<uint32_t>(width));
  PutU32(header, static_cast<uint32_t>(height));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter set, no interlace
  PutChunk(file, "IHDR", header);
  PutChunk(file, "IDAT", packed);
  // The end chunk has no data but still gets a zero length and a CRC.
  PutChunk(file, "IEND", {});
  return file;
}

std::string WritePngRGB(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb) {
  const std::vector<uint8_t> file = PngBytesRGB(width, height, rgb);
  if (file.empty()) return "the picture's size does not match its pixels";
  // Zero means written; any other value is turned into the returned reason.
  const int error =
      WriteFileAtomically(path, std::string_view(reinterpret_cast<const char*>(file.data()), file.size()));
  return error ? WriteErrorText(error) : std::string();
}

}  // namespace platform
