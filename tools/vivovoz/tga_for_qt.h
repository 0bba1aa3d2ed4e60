#pragma once
// TGA files made readable by Qt's TGA reader. That reader takes only files that end with the
// TGA 2.0 footer, and it finds a true-colour picture's pixels in the wrong place when an image
// ID or a colour map comes before them: it skips them twice over, counts the colour map in bits
// instead of bytes, and takes the entry size from two bytes (the second belongs to the X
// origin). It skips byte by byte, so a file of a few bytes can make it read a billion bytes
// past its end. These functions rewrite the bytes so that the reader reads the picture the file
// holds.

#include <QByteArray>
#include <string_view>

namespace vivovoz::pictures {

/// The last 18 bytes of a TGA 2.0 file.
inline constexpr std::string_view kTgaSignature("TRUEVISION-XFILE.\0", 18);

/// Appends an empty TGA 2.0 footer (no extension or developer area) to `bytes` unless they end
/// with kTgaSignature. A TGA file without one is a TGA 1.0 file, the same but for the footer.
void AddTgaFooterIfMissing(QByteArray& bytes);

/// For a true-colour TGA file (image type 2) that ends with kTgaSignature, removes its image ID
/// and colour map and clears the header fields that describe them, so that the pixels follow the
/// header. A true-colour picture's pixels do not use its colour map. Leaves any other file, and
/// one whose image ID and colour map run past the footer (OverlongTgaData reports those), as it is.
void DropTgaIdAndColourMap(QByteArray& bytes);

}  // namespace vivovoz::pictures
