#pragma once
// The BMP decoder behind LoadBMP, with the reason when a file cannot be decoded.
//
// Reads the variants that real files use: the core header (12 bytes) and the info headers of
// 40, 52, 56, 108 and 124 bytes; 1, 4 and 8 bits per pixel through a colour table; 16, 24 and
// 32 bits per pixel, with the default channel layout or explicit colour masks (BI_BITFIELDS,
// BI_ALPHABITFIELDS); RLE8 and RLE4 compression; bottom-up and top-down row order.
// It does not read embedded JPEG or PNG data, OS/2 2.x headers, colour profiles or alpha
// (the result is opaque RGB).
//
// Row order of the result: row 0 is the BOTTOM row of the picture as a viewer sees it, which
// is the order bottom-up files store their rows in. OpenGL takes the first row of an image as
// texture row t = 0, and the model loaders give the lower edge of a face the smaller t, so a
// picture shows upright on the models (see RUVODadi.h).

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace ruvodadi {

/// Largest width or height accepted, in pixels.
inline constexpr int32_t kMaxBmpSide = 32768;
/// Largest number of pixels accepted (width x height): 64 Mi pixels, 192 MiB decoded.
inline constexpr int64_t kMaxBmpPixels = int64_t{1} << 26;

/// A decoded picture, or the reason it could not be decoded.
struct DecodedBmp {
  int32_t width = 0;
  int32_t height = 0;
  /// width x height pixels of 3 bytes (red, green, blue), rows without gaps, bottom row first.
  std::vector<uint8_t> pixels;
  /// Empty on success; otherwise one line saying what is wrong, with byte offsets where they
  /// help ("pixel data needs 3072 bytes from offset 54, the file has 1000 there").
  std::string error;

  bool ok() const { return error.empty(); }
};

/// Decodes the whole content of a BMP file held in memory. Never reads outside `file` and
/// never throws for bad input (std::bad_alloc can still escape); any file it cannot decode
/// completely (wrong signature, unsupported variant, truncated data, sizes above the limits
/// above) gives a result with an error and no pixels.
DecodedBmp DecodeBmp(std::span<const uint8_t> file);

}  // namespace ruvodadi
