/*
 * Reads a picture's size from its header bytes without decoding it, and works out the size to show
 * it at. CheckPicture sends the bytes to the PNG or JPEG walker, which also rejects damaged
 * structure, and then applies the limits on sides and pixels. ShownPictureTwips is separate and
 * uses the sizes and scales stored in a Picture.
 */
#include "platform/rtf/picture_header.h"

#include <algorithm>

namespace platform::rtf {

namespace {

uint32_t BigEndian32(std::string_view bytes, size_t at) {
  // The step through unsigned char keeps bytes from 0x80 up from being sign-extended into the
  // higher bits.
  const auto b = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])); };
  return b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
}
uint32_t BigEndian16(std::string_view bytes, size_t at) {
  return static_cast<uint32_t>(static_cast<unsigned char>(bytes[at])) << 8 |
         static_cast<unsigned char>(bytes[at + 1]);
}

std::optional<PictureSize> PngSize(std::string_view bytes) {
  static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  // The sum is the signature, the header chunk's length and type, its 13 data bytes and its
  // checksum, so the reads up to byte 23 stay inside.
  if (bytes.substr(0, 8) != kSignature || bytes.size() < 8 + 8 + 13 + 4) return std::nullopt;
  if (bytes.substr(12, 4) != "IHDR") return std::nullopt;
  const uint32_t width = BigEndian32(bytes, 16), height = BigEndian32(bytes, 20);
  // Every chunk's declared length must lie within the bytes: libpng allocates it before reading.
  size_t at = 8;
  for (;;) {
    // A chunk takes 12 bytes besides its data: length, type and checksum. The check below keeps
    // `at` from passing the end, so this subtraction cannot wrap.
    if (bytes.size() - at < 12) return std::nullopt;  // no IEND: a cut picture
    const uint64_t length = BigEndian32(bytes, at);
    if (length > bytes.size() - at - 12) return std::nullopt;
    const std::string_view type = bytes.substr(at + 4, 4);
    // A header chunk of 13 bytes moves `at` from 8 to 33.
    at += 12 + static_cast<size_t>(length);
    if (type == "IEND") break;
  }
  // Capped so that the conversion to int cannot give a negative size.
  return PictureSize{static_cast<int>(std::min<uint32_t>(width, 1u << 30)),
                     static_cast<int>(std::min<uint32_t>(height, 1u << 30))};
}

bool IsJpegFrameMarker(unsigned char marker) {
  // SOF0..SOF15 less DHT (C4), JPG (C8) and DAC (CC).
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<PictureSize> JpegSize(std::string_view bytes) {
  if (bytes.size() < 4 || static_cast<unsigned char>(bytes[0]) != 0xFF || static_cast<unsigned char>(bytes[1]) != 0xD8)
    return std::nullopt;
  std::optional<PictureSize> size;
  // The frame header: walk the marker segments that precede the first scan.
  size_t at = 2;
  while (at + 4 <= bytes.size()) {
    if (static_cast<unsigned char>(bytes[at]) != 0xFF) return std::nullopt;
    const auto marker = static_cast<unsigned char>(bytes[at + 1]);
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    const uint32_t length = BigEndian16(bytes, at + 2);
    // A segment's length counts its own two bytes but not the marker, hence the minimum of 2 here
    // and the extra 2 when stepping on.
    if (length < 2 || length > bytes.size() - at - 2) return std::nullopt;
    if (IsJpegFrameMarker(marker)) {
      // Seven bytes hold the length, the sample precision, the height and the width, in that
      // order, so height is read before width in the file.
      if (length < 7) return std::nullopt;
      size = PictureSize{static_cast<int>(BigEndian16(bytes, at + 7)), static_cast<int>(BigEndian16(bytes, at + 5))};
      break;
    }
    if (marker == 0xDA) return std::nullopt;  // a scan before any frame header
    at += 2 + length;
  }
  if (!size) return std::nullopt;
  // Scans: entropy-coded data stuffs every FF with 00, so FF DA appears only as a scan's marker.
  int scans = 0;
  // Counting starts at the frame header, where the walk above stopped.
  for (size_t i = at; i + 1 < bytes.size(); ++i)
    if (static_cast<unsigned char>(bytes[i]) == 0xFF && static_cast<unsigned char>(bytes[i + 1]) == 0xDA &&
        ++scans > kMaxJpegScans)
      return std::nullopt;
  if (scans == 0) return std::nullopt;
  return size;
}

}  // namespace

std::optional<PictureSize> CheckPicture(PictureKind kind, std::string_view bytes) {
  const std::optional<PictureSize> size = kind == PictureKind::kPng ? PngSize(bytes) : JpegSize(bytes);
  if (!size) return std::nullopt;
  if (size->width < 1 || size->height < 1 || size->width > kMaxPictureSide || size->height > kMaxPictureSide)
    return std::nullopt;
  // Multiplied in 64 bits, since the product of two int sides could overflow. The pixel count is
  // also held in proportion to the bytes, so a tiny file cannot claim a huge picture.
  const int64_t pixels = int64_t{size->width} * size->height;
  if (pixels > kMaxPicturePixels || pixels > static_cast<int64_t>(bytes.size()) * kMaxPixelsPerByte)
    return std::nullopt;
  return size;
}

PictureSize ShownPictureTwips(const Picture& picture) {
  constexpr int64_t kTwipsPerPixel = 15;  // 1440 twips an inch, 96 pixels an inch
  constexpr int64_t kMaxTwips = 31680;
  const auto side = [&](int goal, int pixels, int percent) {
    // A goal size wins over the pixel size. Without one, 200 pixels at 50 percent give 3000 twips,
    // scaled to 1500; the result is never below 1.
    const int64_t base = goal > 0 ? goal : int64_t{pixels} * kTwipsPerPixel;
    return static_cast<int>(std::clamp<int64_t>(base * percent / 100, 1, kMaxTwips));
  };
  return {side(picture.goal_width_twips, picture.pixel_width, picture.scale_x_percent),
          side(picture.goal_height_twips, picture.pixel_height, picture.scale_y_percent)};
}

}  // namespace platform::rtf
