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

/// An RLE picture of more pixels than this must describe them with its data: at least one byte
/// of its stream (up to and including the end-of-bitmap mark) for every kRlePixelsPerByte
/// pixels, the densest a stream of runs can be (a two-byte run paints at most 255 pixels).
/// Smaller pictures may leave any part to skips (end of line, delta, end of bitmap). So a few
/// bytes cannot make the decoder fill a huge picture, while every picture an encoder writes
/// out in full, and sparse pictures of up to 2048 x 2048, still decode.
inline constexpr int64_t kRleFreePixels = int64_t{1} << 22;
inline constexpr int64_t kRlePixelsPerByte = 128;

/// Bytes at the start of a file that hold every header DecodeBmp reads before the colour table:
/// the 14-byte file header and the largest bitmap header (the masks after a 40-byte header fit
/// in the same space).
inline constexpr size_t kBmpHeadBytes = 14 + 124;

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

/// What the headers of a BMP file say about the rest of it.
struct BmpExtent {
  /// Bytes from the start of the file that DecodeBmp can use: the headers, the colour table
  /// and the pixel data. An RLE stream is taken to be at most 2 bytes a pixel, 2 a row and 2
  /// for its end (every pixel a run of one), more than any encoder writes.
  uint64_t bytes = 0;
  /// Empty when the file may decode; otherwise DecodeBmp's reason for refusing it.
  std::string error;
};

/// Reads the headers of a file of `file_size` bytes from `head`, its first
/// min(file_size, kBmpHeadBytes) bytes, and says how much of the file decoding needs, or why it
/// cannot decode: bad or unsupported headers, sizes above the limits, pixel data that cannot
/// fit the file, or an RLE picture the file is too small to describe (see kRleFreePixels). So a
/// file is refused before its body is read, and no more than its headers call for is read.
BmpExtent MeasureBmp(std::span<const uint8_t> head, uint64_t file_size);

/// Decodes the whole content of a BMP file held in memory. Never reads outside `file` and
/// never throws for bad input (std::bad_alloc can still escape); any file it cannot decode
/// completely (wrong signature, unsupported variant, truncated data, sizes above the limits
/// above, an RLE stream too short for its picture) gives a result with an error and no pixels.
/// Pixels are allocated only once the data is known to describe them.
DecodedBmp DecodeBmp(std::span<const uint8_t> file);

}  // namespace ruvodadi
