#pragma once
// Writing an RGB picture as a PNG file (8 bits per channel, no interlace, deflate through zlib).

#include <cstdint>
#include <string>
#include <vector>

namespace vivovoz_tool {

/// The bytes of a PNG of `width` x `height` pixels from `rgb` (3 bytes per pixel, top row
/// first, rows without gaps). Requires rgb.size() == width * height * 3 and sides >= 1.
std::vector<uint8_t> PngBytes(int width, int height, const std::vector<uint8_t>& rgb);

/// Writes PngBytes(...) to `path`. Returns false when the file cannot be written.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb);

}  // namespace vivovoz_tool
