/*
 * Decodes a BMP file and either reports its size or writes its pixels out as a PPM. Both commands
 * test the decoder's result before touching the output stream, so a failed read leaves it empty
 * and turns into a message and exit code 1.
 */
#include "tools/vivovoz/bmp_commands.h"

#include <ostream>
#include <utility>

#include "ruvodadi/bmp_file.h"

namespace vivovoz::tool {
namespace {

// A power of two has a single bit set: 64 & 63 is 0, but 100 & 99 is 96. The sign test comes first
// because 0 would otherwise pass.
bool IsPowerOfTwo(int32_t value) { return value > 0 && (value & (value - 1)) == 0; }

}  // namespace

int CheckBmp(const std::string& path, std::ostream& out, std::ostream& err) {
  const ruvodadi::DecodedBmp picture = ruvodadi::ReadBmpFile(path);
  if (!picture.ok()) {
    err << path << ": " << picture.error << '\n';
    return 1;
  }
  out << path << ": " << picture.width << " x " << picture.height << " pixels\n";
  const std::pair<const char*, int32_t> sides[] = {{"width", picture.width}, {"height", picture.height}};
  for (const auto& [side, value] : sides)
    if (!IsPowerOfTwo(value))
      err << path << ": warning: " << side << ' ' << value
          << " is not a power of two; OpenGL 1.1 cannot use the picture as a texture\n";
  return 0;
}

int DumpBmp(const std::string& path, std::ostream& out, std::ostream& err) {
  const ruvodadi::DecodedBmp picture = ruvodadi::ReadBmpFile(path);
  if (!picture.ok()) {
    err << path << ": " << picture.error << '\n';
    return 1;
  }
  out << "P6\n" << picture.width << ' ' << picture.height << "\n255\n";
  // Unformatted write, since the pixels are raw bytes that may include zeros.
  out.write(reinterpret_cast<const char*>(picture.pixels.data()), static_cast<std::streamsize>(picture.pixels.size()));
  return 0;
}

}  // namespace vivovoz::tool
