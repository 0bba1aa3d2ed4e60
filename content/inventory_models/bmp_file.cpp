/*
 * Builds a complete bitmap file in memory from a picture, then writes it to disk in one call.
 * Bytes are appended strictly in file order, so the sizes in the headers are computed from width
 * and height before the first pixel is stored.
 */
#include "content/inventory_models/bmp_file.h"

#include <fstream>
#include <stdexcept>

namespace inventory_content {

namespace {

// Shifting stores the low byte first whatever the host's byte order; bits above the sixteenth are
// dropped.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xFFFFu);
  Put16(out, v >> 16);
}

}  // namespace

std::vector<uint8_t> BmpFileBytes(const Picture& picture) {
  // Rounds up to a multiple of four: a width of 5 needs 15 bytes, and (15 + 3) & ~3 gives 16, so
  // one zero byte ends each row.
  const uint32_t row_bytes = (static_cast<uint32_t>(picture.width) * 3 + 3) & ~3u;
  const uint32_t image_bytes = row_bytes * static_cast<uint32_t>(picture.height);
  constexpr uint32_t kHeaders = 14 + 40;
  std::vector<uint8_t> out;
  out.reserve(kHeaders + image_bytes);
  out.push_back('B');
  out.push_back('M');
  Put32(out, kHeaders + image_bytes);
  Put32(out, 0);
  // The pixels follow the headers directly, so the headers' total size is also the pixels' offset.
  Put32(out, kHeaders);
  Put32(out, 40);
  Put32(out, static_cast<uint32_t>(picture.width));
  Put32(out, static_cast<uint32_t>(picture.height));  // positive: bottom row first
  Put16(out, 1);                                      // planes
  Put16(out, 24);                                     // bits per pixel
  Put32(out, 0);                                      // no compression
  Put32(out, image_bytes);
  Put32(out, 3780);  // 96 dots per inch, in dots per metre
  Put32(out, 3780);
  Put32(out, 0);
  Put32(out, 0);
  for (int y = picture.height - 1; y >= 0; --y) {
    for (int x = 0; x < picture.width; ++x) {
      const Rgb& p = picture.at(x, y);
      // The format stores blue first, the reverse of Rgb's order.
      out.push_back(p.b);
      out.push_back(p.g);
      out.push_back(p.r);
    }
    out.resize(out.size() + (row_bytes - static_cast<uint32_t>(picture.width) * 3), 0);
  }
  return out;
}

void WriteBmpFile(const std::string& path, const Picture& picture) {
  std::ofstream file(path, std::ios::binary);
  const std::vector<uint8_t> bytes = BmpFileBytes(picture);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // This one check also catches a failed open, because the stream stays in its failed state
  // through the write.
  if (!file) throw std::runtime_error("cannot write " + path);
}

}  // namespace inventory_content
