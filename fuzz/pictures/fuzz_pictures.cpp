// libFuzzer target: any bytes as a picture file. The first byte chooses the ending the file is
// read under (PNG, TGA, JPEG, GIF or XBM; Qt also goes by the content), the rest is the file. What
// is accepted must lie within the limits and come back unchanged from a BMP.
//
// The limits are a megapixel here instead of the decoder's 64: the code paths are the same at
// any size, and a 54-byte TGA that Qt reads as 15770 x 2304 pixels took over ten seconds under
// the sanitizers, which the fuzzer's timeout counts as a failure.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/exception.h"
#include "ruvodadi/bmp_decoder.h"
#include "ruvodadi/bmp_encoder.h"
#include "tools/vivovoz/picture_convert.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  static constexpr std::string_view kEndings[] = {"png", "tga", "jpg", "gif", "xbm"};
  const std::string_view ending = kEndings[data[0] % std::size(kEndings)];
  const std::string_view file(reinterpret_cast<const char*>(data + 1), size - 1);
  static constexpr vivovoz::pictures::PictureLimits kLimits{4096, int64_t{1} << 20};
  vivovoz::pictures::RgbPicture picture;
  try {
    picture = vivovoz::pictures::DecodePicture(file, ending, "fuzz", nullptr, kLimits);
  } catch (const platform::Exception&) {
    return 0;
  }
  Require(picture.width >= 1 && picture.height >= 1 && picture.width <= kLimits.max_side &&
          picture.height <= kLimits.max_side && int64_t{picture.width} * picture.height <= kLimits.max_pixels);
  Require(picture.pixels.size() == static_cast<size_t>(picture.width) * picture.height * 3);
  const ruvodadi::DecodedBmp back =
      ruvodadi::DecodeBmp(ruvodadi::EncodeBmp24(picture.width, picture.height, picture.pixels));
  Require(back.ok() && back.width == picture.width && back.height == picture.height && back.pixels == picture.pixels);
  return 0;
}
