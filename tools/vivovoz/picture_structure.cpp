#include "tools/vivovoz/picture_structure.h"

#include <cctype>
#include <cstdint>

namespace vivovoz::pictures {

namespace {

uint8_t At(std::string_view bytes, size_t at) { return static_cast<uint8_t>(bytes[at]); }

std::string EndsAt(std::string_view bytes) { return "ends at byte " + std::to_string(bytes.size()); }

// Skips a GIF's chain of data sub-blocks from `at` (each a length byte and that many bytes,
// the last of length 0). Returns the position after the chain, or nothing when it runs past the
// end of the file.
std::optional<size_t> SkipSubBlocks(std::string_view bytes, size_t at) {
  while (at < bytes.size()) {
    const size_t length = At(bytes, at);
    at += 1 + length;
    if (length == 0) return at;
  }
  return std::nullopt;
}

// The number after "#define <name>_<suffix>" in an XBM file's text; nothing when there is none.
std::optional<uint64_t> XbmDefine(std::string_view text, std::string_view suffix) {
  for (size_t at = text.find("#define"); at != std::string_view::npos; at = text.find("#define", at + 1)) {
    size_t name = at + 7;
    while (name < text.size() && (text[name] == ' ' || text[name] == '\t')) ++name;
    size_t end = name;
    while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
    const std::string_view word = text.substr(name, end - name);
    if (!word.ends_with(suffix)) continue;
    while (end < text.size() && (text[end] == ' ' || text[end] == '\t')) ++end;
    uint64_t value = 0;
    size_t digits = 0;
    for (; end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])) && digits < 10; ++end, ++digits)
      value = value * 10 + static_cast<uint64_t>(text[end] - '0');
    if (digits > 0) return value;
  }
  return std::nullopt;
}

}  // namespace

bool IsJpeg(std::string_view bytes) { return bytes.size() >= 3 && bytes.starts_with("\xff\xd8\xff"); }

std::optional<std::string> JpegStructureProblem(std::string_view bytes) {
  size_t at = 2;
  int scans = 0;
  while (at < bytes.size()) {
    // Anything between segments up to the next marker is skipped, as the decoder skips it.
    if (At(bytes, at) != 0xff) {
      ++at;
      continue;
    }
    while (at < bytes.size() && At(bytes, at) == 0xff) ++at;  // fill bytes
    if (at >= bytes.size()) break;
    const uint8_t marker = At(bytes, at);
    const size_t marker_at = at - 1;
    ++at;
    if (marker == 0xd9) return std::nullopt;  // end of image
    if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7) || marker == 0x00) continue;  // no length
    if (bytes.size() - at < 2) break;
    const size_t length = static_cast<size_t>(At(bytes, at)) << 8 | At(bytes, at + 1);
    if (length > bytes.size() - at)
      return "JPEG file " + EndsAt(bytes) + " inside a segment of " + std::to_string(length) + " bytes at byte " +
             std::to_string(marker_at);
    at += length < 2 ? 2 : length;
    if (marker != 0xda) continue;
    // Start of scan: its entropy-coded data runs to the next marker other than a stuffed zero
    // or a restart marker.
    if (++scans > kMaxJpegScans) return "JPEG file has more than " + std::to_string(kMaxJpegScans) + " scans";
    for (;; ++at) {
      if (bytes.size() - at < 2)
        return "JPEG file " + EndsAt(bytes) + " inside the data of scan " + std::to_string(scans);
      if (At(bytes, at) == 0xff) {
        const uint8_t next = At(bytes, at + 1);
        if (next != 0x00 && next != 0xff && !(next >= 0xd0 && next <= 0xd7)) break;
      }
    }
  }
  return "JPEG file " + EndsAt(bytes) + " before its end-of-image marker";
}

bool IsGif(std::string_view bytes) { return bytes.starts_with("GIF87a") || bytes.starts_with("GIF89a"); }

std::optional<std::string> CutGif(std::string_view bytes) {
  constexpr size_t kHeaderAndScreen = 13;
  const std::string cut = "GIF file " + EndsAt(bytes) + " before its first picture is whole";
  if (bytes.size() < kHeaderAndScreen) return cut;
  const uint8_t screen = At(bytes, 10);
  size_t at = kHeaderAndScreen + ((screen & 0x80) ? 3u << ((screen & 7) + 1) : 0u);
  while (at < bytes.size()) {
    const uint8_t introducer = At(bytes, at);
    if (introducer == 0x21) {  // an extension: its label, then sub-blocks
      const std::optional<size_t> after = at + 2 <= bytes.size() ? SkipSubBlocks(bytes, at + 2) : std::nullopt;
      if (!after) return cut;
      at = *after;
    } else if (introducer == 0x2c) {  // the first picture: descriptor, colour table, code size, data
      constexpr size_t kDescriptor = 10;
      if (bytes.size() - at < kDescriptor) return cut;
      const uint8_t packed = At(bytes, at + 9);
      at += kDescriptor + ((packed & 0x80) ? 3u << ((packed & 7) + 1) : 0u) + 1;
      if (at > bytes.size() || !SkipSubBlocks(bytes, at)) return cut;
      return std::nullopt;
    } else {
      return std::nullopt;  // the trailer, or something Qt's reader judges itself
    }
  }
  return cut;
}

std::optional<std::string> CutXbm(std::string_view bytes) {
  const std::optional<uint64_t> width = XbmDefine(bytes, "_width"), height = XbmDefine(bytes, "_height");
  if (!width || !height) return std::nullopt;
  const size_t open = bytes.find('{');
  if (open == std::string_view::npos) return std::nullopt;
  const size_t close = bytes.find('}', open);
  if (close == std::string_view::npos) return "XBM file ends before the closing brace of its pixel data";
  uint64_t held = 0;
  for (size_t at = bytes.find("0x", open); at != std::string_view::npos && at < close; at = bytes.find("0x", at + 2))
    ++held;
  const uint64_t needed = (*width + 7) / 8 * *height;
  if (held >= needed) return std::nullopt;
  return "XBM file holds " + std::to_string(held) + " of the " + std::to_string(needed) + " bytes of its " +
         std::to_string(*width) + " x " + std::to_string(*height) + " pixels";
}

}  // namespace vivovoz::pictures
