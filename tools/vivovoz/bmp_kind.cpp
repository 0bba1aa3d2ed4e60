/*
 * Checks and dumps BMP pictures, handing the outcome back as a FileReport instead of printing
 * messages itself. Both entry points decode the file first and turn a decoder error into a failed
 * report; only the dump writes to a stream, and only after a good decode.
 */
#include "tools/vivovoz/bmp_kind.h"

#include <ostream>
#include <utility>

#include "ruvodadi/bmp_file.h"

namespace vivovoz::tool {
namespace {

bool IsPowerOfTwo(int32_t value) { return value > 0 && (value & (value - 1)) == 0; }

// Carries the decoder's reason alone, without the file name.
FileReport Failed(const ruvodadi::DecodedBmp& picture) {
  FileReport report;
  report.ok = false;
  report.message = picture.error;
  return report;
}

}  // namespace

// Gives one warning per unsuitable side, width first: 64 x 100 yields a single warning about
// height 100.
std::vector<std::string> TextureSideWarnings(int32_t width, int32_t height) {
  std::vector<std::string> warnings;
  const std::pair<const char*, int32_t> sides[] = {{"width", width}, {"height", height}};
  for (const auto& [side, value] : sides)
    if (!IsPowerOfTwo(value))
      warnings.push_back(std::string(side) + ' ' + std::to_string(value) +
                         " is not a power of two; OpenGL 1.1 cannot use the picture as a texture");
  return warnings;
}

FileReport CheckBmp(const std::string& file) {
  const ruvodadi::DecodedBmp picture = ruvodadi::ReadBmpFile(file);
  if (!picture.ok()) return Failed(picture);
  // ok is not set on this path, so a readable picture keeps FileReport's default for it, even when
  // there are warnings.
  FileReport report;
  report.summary = "ok, " + std::to_string(picture.width) + " x " + std::to_string(picture.height) + " pixels";
  report.warnings = TextureSideWarnings(picture.width, picture.height);
  return report;
}

// The options parameter is unnamed because nothing in it affects a picture dump.
FileReport DumpBmp(const std::string& file, const DumpOptions&, std::ostream& out) {
  const ruvodadi::DecodedBmp picture = ruvodadi::ReadBmpFile(file);
  if (!picture.ok()) return Failed(picture);
  out << "P6\n" << picture.width << ' ' << picture.height << "\n255\n";
  out.write(reinterpret_cast<const char*>(picture.pixels.data()), static_cast<std::streamsize>(picture.pixels.size()));
  return {};
}

}  // namespace vivovoz::tool
