#pragma once
// Pictures as 24-bit uncompressed ".bmp" files (info header, bottom-up rows padded to four
// bytes), the form the bitmap library reads.

#include <cstdint>
#include <string>
#include <vector>

namespace inventory_content {

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
};

/// A picture, row 0 at the top as a viewer sees it.
struct Picture {
  int width = 0, height = 0;
  std::vector<Rgb> pixels;  // width * height, row by row

  Picture(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * static_cast<size_t>(h)) {}
  Rgb& at(int x, int y) { return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]; }
  const Rgb& at(int x, int y) const {
    return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
  }
};

/// The bytes of the ".bmp" file for `picture`.
std::vector<uint8_t> BmpFileBytes(const Picture& picture);

/// Writes BmpFileBytes(picture) to `path`; raises std::runtime_error naming the path on failure.
void WriteBmpFile(const std::string& path, const Picture& picture);

}  // namespace inventory_content
