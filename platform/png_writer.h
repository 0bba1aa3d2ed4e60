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
/// PNG, whole or not at all (see atomic_file.h). Returns an empty string when written, else the
/// reason it was not ("No space left on device", "the picture's size does not match its pixels").
std::string WritePngRGB(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb);

}  // namespace platform
