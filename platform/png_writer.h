#pragma once
// Writing an RGB picture as a PNG file (for headless renders and screenshots).

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

/// The bytes of an 8-bit RGB PNG of width x height pixels from `rgb` (top row first, no row
/// padding); empty when the sizes do not match the data.
std::vector<uint8_t> PngBytesRGB(int width, int height, const std::vector<uint8_t>& rgb);

/// Writes width x height RGB bytes (top row first, no row padding) to `path` as an 8-bit RGB
/// PNG. Returns false when the file cannot be written or the sizes do not match the data.
bool WritePngRGB(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb);

}  // namespace platform
