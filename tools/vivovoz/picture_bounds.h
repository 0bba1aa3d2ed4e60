#pragma once
// Checks that a picture file holds what its headers declare, made before Qt reads it. Qt's
// readers trust the declared sizes: libpng allocates a chunk's declared length before reading
// it (up to 2 GiB for a text chunk), and Qt's TGA reader reads a declared colour map or picture
// byte by byte past the end of the file. A file of a few bytes could cost gigabytes or seconds.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vivovoz::pictures {

/// True when `bytes` starts with the PNG signature.
bool IsPng(std::string_view bytes);

/// For a PNG file (IsPng), the first chunk up to IEND whose declared data and 4-byte CRC run past
/// the end of `bytes`, described: "PNG chunk tEXt at byte 219 declares 1952932133 bytes of
/// data, but the file holds only 49" (the bytes left for data once the CRC is kept). Nothing
/// for a file whose chunks all fit, or that ends inside a chunk's 8-byte header (libpng refuses
/// that without a large allocation).
std::optional<std::string> OverlongPngChunk(std::string_view bytes);

/// For a TGA 2.0 file (its 18-byte header first, its 26-byte footer last), what its header declares
/// beyond the bytes before the footer: "TGA image ID and colour map of 2097120 bytes run past the
/// end of the file (0 bytes after the header)", or for an uncompressed picture "TGA picture of
/// 64 x 32 pixels of 3 bytes needs 6144 bytes, but the file holds only 6143". Nothing when all
/// fits, for run-length compressed pictures, and for fewer than 18 bytes.
std::optional<std::string> OverlongTgaData(std::string_view bytes);

/// The header that starts every TGA file, and the footer that ends a TGA 2.0 file (two offsets
/// and the signature).
inline constexpr size_t kTgaHeaderBytes = 18;
inline constexpr size_t kTgaFooterBytes = 26;

/// The bytes of the image ID and colour map that follow a TGA file's header, as its header
/// declares them (a colour map entry of 24 bits takes 3 bytes). `bytes` holds at least the
/// header.
uint64_t TgaIdAndColourMapBytes(std::string_view bytes);

/// The bytes between a TGA 2.0 file's header and its footer: none when the two overlap.
uint64_t TgaBytesBetweenHeaderAndFooter(std::string_view bytes);

}  // namespace vivovoz::pictures
