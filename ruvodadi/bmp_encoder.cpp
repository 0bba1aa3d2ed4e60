/*
 * Builds the complete file in memory by appending, 54 header bytes and then the rows in the order
 * given, so the Put calls must stay in file order.
 */
#include "ruvodadi/bmp_encoder.h"

#include "ruvodadi/bmp_decoder.h"

namespace ruvodadi {
namespace {

constexpr uint32_t kHeadersSize = 14 + 40;

// Writes the low 16 bits of the value, low byte first; higher bits are dropped.
void PutU16(std::vector<uint8_t>& out, uint32_t value) {
  out.push_back(static_cast<uint8_t>(value));
  out.push_back(static_cast<uint8_t>(value >> 8));
}

void PutU32(std::vector<uint8_t>& out, uint32_t value) {
  PutU16(out, value & 0xFFFF);
  PutU16(out, value >> 16);
}

}  // namespace

std::vector<uint8_t> EncodeBmp24(int32_t width, int32_t height, std::span<const uint8_t> rgb) {
  // These limits also keep the 32-bit size arithmetic below from wrapping, since at most 64 Mi
  // pixels take about 192 MiB plus padding.
  if (width < 1 || height < 1 || width > kMaxBmpSide || height > kMaxBmpSide ||
      int64_t{width} * height > kMaxBmpPixels || rgb.size() != static_cast<size_t>(width) * height * 3)
    return {};
  // Rounds a row up to a multiple of four bytes: width 5 gives 15 bytes and a stride of 16, width
  // 4 stays at 12.
  const uint32_t stride = (static_cast<uint32_t>(width) * 3 + 3) / 4 * 4;
  const uint32_t pixel_bytes = stride * static_cast<uint32_t>(height);

  std::vector<uint8_t> out;
  out.reserve(kHeadersSize + pixel_bytes);
  out.push_back('B');
  out.push_back('M');
  PutU32(out, kHeadersSize + pixel_bytes);  // file size
  PutU32(out, 0);                           // reserved
  PutU32(out, kHeadersSize);                // pixel data offset
  PutU32(out, 40);                          // info header size
  PutU32(out, static_cast<uint32_t>(width));
  PutU32(out, static_cast<uint32_t>(height));  // positive: bottom row first
  PutU16(out, 1);                              // planes
  PutU16(out, 24);                             // bits per pixel
  PutU32(out, 0);                              // BI_RGB
  PutU32(out, pixel_bytes);
  PutU32(out, 2835);  // 72 dots per inch, horizontally
  PutU32(out, 2835);  // and vertically
  PutU32(out, 0);     // colours used
  PutU32(out, 0);     // important colours

  const size_t row_bytes = static_cast<size_t>(width) * 3;
  for (int32_t row = 0; row < height; ++row) {
    const uint8_t* p = rgb.data() + row * row_bytes;
    for (size_t x = 0; x < row_bytes; x += 3) {
      // Pixels are stored blue first, so red and blue change places.
      out.push_back(p[x + 2]);
      out.push_back(p[x + 1]);
      out.push_back(p[x]);
    }
    // Appends zero to three padding bytes, one for width 5.
    out.resize(out.size() + (stride - row_bytes), 0);
  }
  return out;
}

}  // namespace ruvodadi
