#pragma once
// The picture commands of the content tool: `vivovoz check` and `vivovoz dump` for ".bmp" files.
// Both read the file exactly as the programs' LoadBMP does (same decoder, same mapping of
// "c:\..." and bare names to paths).

#include <iosfwd>
#include <string>

namespace vivovoz::tool {

/// Checks that `path` is a picture LoadBMP can read. On success writes
/// "<path>: <width> x <height> pixels" to `out` and returns 0; each side that is not a power of
/// two (which OpenGL 1.1 cannot take as a texture) adds a line
/// "<path>: warning: width 100 is not a power of two; ..." to `err`, and still returns 0. A file that cannot be read writes "<path>: <reason>" to `err` and returns 1.
int CheckBmp(const std::string& path, std::ostream& out, std::ostream& err);

/// Writes the decoded pixels of `path` to `out` as a binary PPM (P6, maximum value 255), rows in
/// the order LoadBMP returns them: the first row written is the BOTTOM row of the picture (the
/// texture's row t = 0), so an image viewer shows the dump upside down. Returns 0; a file that
/// cannot be read writes "<path>: <reason>" to `err`, writes nothing to `out` and returns 1.
int DumpBmp(const std::string& path, std::ostream& out, std::ostream& err);

}  // namespace vivovoz::tool
