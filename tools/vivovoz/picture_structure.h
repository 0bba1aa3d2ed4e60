#pragma once
// Checks of a picture file's structure made before Qt decodes it, for what Qt's readers let
// through: a cut JPEG, GIF or XBM file comes out with its missing pixels filled in (grey, or the
// background) and no error, and a progressive JPEG decodes its whole picture once for every
// scan it holds, so a small file of many repeated scans costs minutes. Each check walks the
// file's markers or blocks once, in time linear in its size, without decoding.

#include <optional>
#include <string>
#include <string_view>

namespace vivovoz::pictures {

/// The most scans a JPEG file may hold. Encoders write at most a few dozen (a progressive JPEG
/// of the usual kind has about ten); each scan costs a pass over the whole picture.
inline constexpr int kMaxJpegScans = 100;

/// True when `bytes` starts with a JPEG start-of-image marker (FF D8 FF).
bool IsJpeg(std::string_view bytes);

/// For a JPEG file (IsJpeg), what is wrong with its markers: "JPEG file has more than 100
/// scans", "JPEG file ends at byte N inside a segment of L bytes at byte M", "JPEG file ends at
/// byte N inside the data of scan S", "JPEG file ends at byte N before its end-of-image marker"
/// (a cut file). Nothing when the markers run whole to the end-of-image marker.
std::optional<std::string> JpegStructureProblem(std::string_view bytes);

/// True when `bytes` starts with a GIF signature ("GIF87a" or "GIF89a").
bool IsGif(std::string_view bytes);

/// For a GIF file (IsGif), "GIF file ends at byte N before its first picture is whole" when
/// the file ends before the data of its first picture (the one read) is complete. Nothing when
/// that picture is whole or the file holds no picture (Qt's reader refuses that itself).
std::optional<std::string> CutGif(std::string_view bytes);

/// For an XBM file (C source: "#define NAME_width W", "#define NAME_height H", then the bytes
/// in braces): "XBM file holds N of the M bytes of its W x H pixels" or "XBM file ends before
/// the closing brace of its pixel data" when it was cut. Nothing when the bytes are all there,
/// or when the width and height are not found (Qt's reader refuses that itself).
std::optional<std::string> CutXbm(std::string_view bytes);

}  // namespace vivovoz::pictures
