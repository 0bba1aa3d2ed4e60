#pragma once
// `check` and `dump` for pictures (.bmp), decoded exactly as libRUVODadi's LoadBMP decodes
// them. check reports the size and warns about sides that are not powers of two (OpenGL 1.1
// cannot use such a picture as a texture); dump writes the pixels as a binary PPM (P6) with the
// rows in the order LoadBMP returns them: bottom row first, so the PPM shows upside down.

#include <cstdint>

#include "tools/vivovoz/file_kinds.h"

namespace vivovoz::tool {

/// One warning for each side that is not a power of two ("width 100 is not a power of two;
/// OpenGL 1.1 cannot use the picture as a texture"), width first; none for a usable texture.
std::vector<std::string> TextureSideWarnings(int32_t width, int32_t height);

FileReport CheckBmp(const std::string& file);
FileReport DumpBmp(const std::string& file, const DumpOptions& options, std::ostream& out);

}  // namespace vivovoz::tool
