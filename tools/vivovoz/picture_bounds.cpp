/*
 * Compares the sizes a PNG or TGA file declares with the bytes it holds, without decoding any
 * pixels. The PNG check walks from chunk to chunk; the TGA check first fits the image ID and
 * colour map between header and footer, then the pixels into what remains. Declared sizes are
 * added and multiplied in 64 bits so that they cannot wrap round. The byte readers do no bounds
 * checks, so each caller must make sure of the length first.
 */
#include "tools/vivovoz/picture_bounds.h"

#include <cstdint>

namespace vivovoz::pictures {

namespace {

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);

uint32_t BigEndian32(std::string_view bytes, size_t at) {
  uint32_t value = 0;
  // The cast matters where char is signed: a byte above 127 would otherwise extend its sign over
  // the higher bytes. The bytes 00 00 01 02 give 258.
  for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

uint32_t LittleEndian16(std::string_view bytes, size_t at) {
  return static_cast<unsigned char>(bytes[at]) | static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8;
}

// A chunk type as text, with anything but letters shown as '?'.
std::string TypeText(std::string_view type) {
  std::string text(type);
  for (char& c : text)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) c = '?';
  return text;
}

}  // namespace

bool IsPng(std::string_view bytes) { return bytes.starts_with(kPngSignature); }

std::optional<std::string> OverlongPngChunk(std::string_view bytes) {
  constexpr size_t kHeader = 8;  // length and type
  constexpr size_t kCrc = 4;
  size_t at = kPngSignature.size();
  // `at` never passes the end, so the subtraction cannot wrap: the signature accounts for the
  // first 8 bytes, and each later step was found to fit before it is taken.
  while (bytes.size() - at >= kHeader) {
    const uint64_t length = BigEndian32(bytes, at);
    const std::string_view type = bytes.substr(at + 4, 4);
    const size_t after_header = bytes.size() - at - kHeader;
    if (length + kCrc > after_header) {
      // With 10 bytes after the chunk's header, a declared length of 7 needs 11 including the CRC,
      // and the message reports 10 - 4 = 6 bytes held.
      const size_t data_held = after_header >= kCrc ? after_header - kCrc : 0;
      return "PNG chunk " + TypeText(type) + " at byte " + std::to_string(at) + " declares " + std::to_string(length) +
             " bytes of data, but the file holds only " + std::to_string(data_held);
    }
    // Bytes after IEND are not examined as chunks.
    if (type == "IEND") break;
    at += kHeader + length + kCrc;
  }
  return std::nullopt;
}

uint64_t TgaIdAndColourMapBytes(std::string_view bytes) {
  const uint64_t id_length = static_cast<unsigned char>(bytes[0]);
  const bool has_colour_map = bytes[1] != 0;
  const uint64_t map_entries = LittleEndian16(bytes, 5);
  // Bits are rounded up to whole bytes: 256 entries of 15 bits take 256 * 2 = 512 bytes.
  const uint64_t map_entry_bytes = (static_cast<unsigned char>(bytes[7]) + 7) / 8;
  return id_length + (has_colour_map ? map_entries * map_entry_bytes : 0);
}

uint64_t TgaBytesBetweenHeaderAndFooter(std::string_view bytes) {
  const size_t both = kTgaHeaderBytes + kTgaFooterBytes;
  return bytes.size() > both ? bytes.size() - both : 0;
}

std::optional<std::string> OverlongTgaData(std::string_view bytes) {
  if (bytes.size() < kTgaHeaderBytes) return std::nullopt;
  const uint64_t after_header = TgaBytesBetweenHeaderAndFooter(bytes);
  const uint64_t leading = TgaIdAndColourMapBytes(bytes);
  if (leading > after_header)
    return "TGA image ID and colour map of " + std::to_string(leading) + " bytes run past the end of the file (" +
           std::to_string(after_header) + " bytes after the header)";

  const int image_type = static_cast<unsigned char>(bytes[2]);
  // Only for these types do the dimensions fix the size of the data; a run-length compressed
  // picture may properly be shorter than width * height * pixel_bytes.
  const bool uncompressed = image_type >= 1 && image_type <= 3;
  if (!uncompressed) return std::nullopt;
  const uint64_t width = LittleEndian16(bytes, 12);
  const uint64_t height = LittleEndian16(bytes, 14);
  const uint64_t pixel_bytes = (static_cast<unsigned char>(bytes[16]) + 7) / 8;
  const uint64_t needed = width * height * pixel_bytes;
  // The check on `leading` above keeps this subtraction from wrapping. A picture of 10 x 10 pixels
  // at 16 bits needs 200 bytes, so 199 remaining bytes are reported and 200 pass.
  if (needed > after_header - leading)
    return "TGA picture of " + std::to_string(width) + " x " + std::to_string(height) + " pixels of " +
           std::to_string(pixel_bytes) + " bytes needs " + std::to_string(needed) + " bytes, but the file holds only " +
           std::to_string(after_header - leading);
  return std::nullopt;
}

}  // namespace vivovoz::pictures
