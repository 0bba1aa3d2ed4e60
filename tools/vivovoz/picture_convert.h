#pragma once
// `vivovoz convert` for pictures: any picture Qt's image I/O reads (PNG, JPEG, TGA, TIFF, WebP,
// ... as far as the installed image-format plugins go) into the 24-bit uncompressed BMP the
// programs read, and a BMP back into any format Qt writes. BMP files are always read with the
// programs' own decoder (ruvodadi/bmp_decoder.h) and written with its encoder, so what the tool
// reads and writes is exactly what the programs see. Pictures are opaque RGB: alpha is dropped.
// No display is needed.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vivovoz::pictures {

/// A picture as the programs hold one: 3 bytes (red, green, blue) a pixel, rows without gaps,
/// BOTTOM row first (the order of ruvodadi::DecodedBmp).
struct RgbPicture {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint8_t> pixels;
};

/// The largest picture taken: by default the programs' decoder's limits (ruvodadi::kMaxBmpSide,
/// kMaxBmpPixels).
struct PictureLimits {
  int32_t max_side;
  int64_t max_pixels;
};
PictureLimits DecoderLimits();

/// True when the ending of `file` (any letter case) is ".bmp" or a format Qt can read here.
bool CanReadPicture(std::string_view file);
/// True when the ending of `file` (any letter case) is ".bmp" or a format Qt can write here.
bool CanWritePicture(std::string_view file);
/// True when `file` ends in ".bmp", in any letter case.
bool IsBmpFile(std::string_view file);
/// The endings Qt reads (or writes) here, lower case without dots, sorted: "gif, jpeg, ...".
std::string PictureFormatsText(bool for_writing);

/// Reads `file` (a native path, or a "c:" name of the programs' drive). A .bmp goes through the
/// programs' decoder; any other ending through Qt, after checking the size the file declares
/// against the decoder's limits (ruvodadi::kMaxBmpSide, kMaxBmpPixels) and with Qt's
/// allocation limit set to match. Throws platform::Exception naming `file` (line 0): the open
/// errors of the text reader ("File not found", ...), the decoder's reason, "cannot read the
/// picture: REASON" with Qt's reason, or "picture size W x H exceeds the limit of ...".
/// `had_transparency` (may be null) is set when some pixel was not fully opaque.
RgbPicture ReadPicture(const std::string& file, bool* had_transparency = nullptr);

/// Decodes the content of a picture file held in memory through Qt, as ReadPicture does for a
/// file that is not a .bmp. `extension` (lower case, no dot: "png", "tga") names the format
/// to try first; Qt goes by the content when that fails. `file` only names the picture in
/// errors. A TGA without the TGA 2.0 footer (which Qt's reader insists on) is read as if it had
/// an empty one. A PNG or TGA whose headers declare more than the file holds is refused before
/// Qt sees it (picture_bounds.h). Throws platform::Exception as ReadPicture, with `limits` in place of the
/// decoder's (a fuzzer keeps pictures small with smaller ones; no limit may exceed the decoder's).
RgbPicture DecodePicture(std::string_view bytes, std::string_view extension, const std::string& file,
                         bool* had_transparency = nullptr, const PictureLimits& limits = DecoderLimits());

/// Writes `picture` to `file`: .bmp as a 24-bit uncompressed BMP, any other ending through
/// Qt's writer for that format. Throws platform::Exception naming `file`: "cannot write:
/// REASON".
void WritePicture(const std::string& file, const RgbPicture& picture);

struct ConvertedPicture {
  int32_t width = 0;
  int32_t height = 0;
  /// Things worth fixing that did not stop the conversion, each "FILE: warning: TEXT" where
  /// FILE is the input or output it concerns.
  std::vector<std::string> warnings;
};

/// Reads `in` and writes it to `out` (ReadPicture, WritePicture; their errors). When `out` is
/// a .bmp, warns about sides that are not powers of two (the programs' OpenGL 1.1 needs them
/// for textures); warns when `in` had transparent pixels (they come out opaque).
ConvertedPicture ConvertPictureFile(const std::string& in, const std::string& out);

}  // namespace vivovoz::pictures
