#pragma once
// What a picture embedded in rich text declares, checked before anything decodes it.
//
// A picture's header states its size; decoders allocate that much before they read a pixel. A
// few bytes of hex in a description could otherwise ask for gigabytes, or (a progressive JPEG
// with thousands of scans) for minutes of decoding. A picture is taken only when its size is
// plausible for its bytes, as the bitmap decoder does for .bmp files.

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/rtf/rich_text_sink.h"

namespace platform::rtf {

/// Largest side, pixel count and scan count a picture may declare.
inline constexpr int kMaxPictureSide = 8192;
inline constexpr int64_t kMaxPicturePixels = int64_t{1} << 24;
inline constexpr int kMaxJpegScans = 64;
/// A compressed picture of uniform colour still needs about a byte for every thousand pixels
/// (deflate cannot do better than 1032 to 1, a JPEG's smallest block is a few bits a 64 pixels).
inline constexpr int64_t kMaxPixelsPerByte = 1024;

struct PictureSize {
  int width = 0;
  int height = 0;
};

/// The width and height `bytes` declare as a PNG (its IHDR chunk) or a JPEG (its first frame
/// header), when the file has that form and stays within the bounds above: every PNG chunk up
/// to IEND fits in the bytes, a JPEG has at most kMaxJpegScans scans, the sides are 1 to
/// kMaxPictureSide, and the pixels at most kMaxPicturePixels and kMaxPixelsPerByte times the
/// byte count. Nothing otherwise. Never reads past `bytes`.
std::optional<PictureSize> CheckPicture(PictureKind kind, std::string_view bytes);

/// The size the picture is shown at, in twips: the goal size (\picwgoal, \pichgoal) or, without
/// one, its pixels at 96 per inch, each side scaled by its percentage. At least 1 and at most
/// 31680 (22 inches) a side.
PictureSize ShownPictureTwips(const Picture& picture);

}  // namespace platform::rtf
