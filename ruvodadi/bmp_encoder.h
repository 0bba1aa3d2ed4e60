#pragma once
// Writing a picture as the BMP file the programs read best: the 40-byte info header, 24 bits per
// pixel, no compression, rows bottom-up and padded to four bytes.

#include <cstdint>
#include <span>
#include <vector>

namespace ruvodadi {

/// The bytes of a 24-bit uncompressed BMP file of width x height pixels. `rgb` holds the pixels
/// as DecodedBmp does (3 bytes red, green, blue; rows without gaps, bottom row first), so
/// DecodeBmp(EncodeBmp24(w, h, p)) gives back w, h and p. Returns an empty vector when the sides
/// are not within 1..kMaxBmpSide, the pixel count exceeds kMaxBmpPixels, or `rgb` does not hold
/// exactly width x height x 3 bytes.
std::vector<uint8_t> EncodeBmp24(int32_t width, int32_t height, std::span<const uint8_t> rgb);

}  // namespace ruvodadi
