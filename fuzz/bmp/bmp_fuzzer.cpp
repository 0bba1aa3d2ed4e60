// libFuzzer target for the BMP decoder: any bytes must give either a complete picture within
// the limits or an error, without reading outside the input. The headers must not refuse a file
// that decodes, and the part of the file they call for (MeasureBmp; what the file reader
// reads) must decode to the same picture, if it decodes (an RLE stream longer than any
// encoder writes is cut there).

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "ruvodadi/bmp_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const ruvodadi::DecodedBmp picture = ruvodadi::DecodeBmp({data, size});
  if (picture.ok()) {
    const bool within_limits = picture.width > 0 && picture.height > 0 && picture.width <= ruvodadi::kMaxBmpSide &&
                               picture.height <= ruvodadi::kMaxBmpSide &&
                               int64_t{picture.width} * picture.height <= ruvodadi::kMaxBmpPixels;
    if (!within_limits || picture.pixels.size() != size_t(picture.width) * size_t(picture.height) * 3) __builtin_trap();
  } else if (!picture.pixels.empty() || picture.width != 0 || picture.height != 0) {
    __builtin_trap();
  }

  const ruvodadi::BmpExtent extent = ruvodadi::MeasureBmp({data, std::min(size, ruvodadi::kBmpHeadBytes)}, size);
  if (!extent.error.empty()) {
    if (picture.ok()) __builtin_trap();
    return 0;
  }
  const ruvodadi::DecodedBmp needed = ruvodadi::DecodeBmp({data, std::min<uint64_t>(size, extent.bytes)});
  if (needed.ok() && (!picture.ok() || needed.pixels != picture.pixels)) __builtin_trap();
  return 0;
}
