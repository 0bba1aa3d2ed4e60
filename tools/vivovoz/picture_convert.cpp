/*
 * Turns picture files into RGB pixels in memory and back, with the file's ending choosing the
 * codec: "bmp" goes to the ruvodadi code, other endings go through Qt. A conversion runs
 * ReadPicture, then WritePicture, and gathers warnings from the result. On the Qt path the bytes
 * are loaded whole, checked for structure, adjusted if they are a TGA and then decoded, so the
 * order of steps in DecodePicture matters. Failures surface as platform::Exception with the file's
 * name. Decoding changes process-wide Qt state: the message handler, the text it keeps and the
 * allocation limit.
 */
#include "tools/vivovoz/picture_convert.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QString>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>

#include "platform/atomic_file.h"
#include "platform/exception.h"
#include "platform/regular_file.h"
#include "ruvodadi/bmp_encoder.h"
#include "ruvodadi/bmp_file.h"
#include "tools/vivovoz/bmp_kind.h"
#include "tools/vivovoz/picture_bounds.h"
#include "tools/vivovoz/picture_structure.h"
#include "tools/vivovoz/tga_for_qt.h"
#include "tools/vivovoz/tool_path.h"

namespace vivovoz::pictures {

namespace {

// Qt's allocation limit in MiB for pictures of up to `max_pixels`: at 4 bytes a pixel, the width
// Qt decodes most formats to.
int QtAllocationLimitMiB(int64_t max_pixels) { return static_cast<int>(std::max<int64_t>(1, max_pixels * 4 >> 20)); }

// The ending of `file` after its last dot, lower case; empty when there is none.
std::string Extension(std::string_view file) {
  const size_t dot = file.find_last_of('.');
  const size_t slash = file.find_last_of("/\\");
  // A dot before the last slash belongs to a directory: "shots.old/photo" has no ending, and
  // neither has "photo.". A name such as ".png" does count as having the ending "png".
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash) || dot + 1 == file.size())
    return {};
  std::string extension(file.substr(dot + 1));
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

// Lower case comes first, since it can make two names equal. The sort then serves both
// std::unique, which drops only neighbouring duplicates, and the binary search in QtHandles.
std::vector<std::string> QtFormats(bool for_writing) {
  const QList<QByteArray> formats =
      for_writing ? QImageWriter::supportedImageFormats() : QImageReader::supportedImageFormats();
  std::vector<std::string> result;
  for (const QByteArray& format : formats) result.push_back(format.toLower().toStdString());
  std::sort(result.begin(), result.end());
  result.erase(std::unique(result.begin(), result.end()), result.end());
  return result;
}

bool QtHandles(std::string_view file, bool for_writing) {
  const std::string extension = Extension(file);
  const std::vector<std::string> formats = QtFormats(for_writing);
  return !extension.empty() && std::binary_search(formats.begin(), formats.end(), extension);
}

std::string SizeLimitError(int64_t width, int64_t height, const PictureLimits& limits) {
  return "picture size " + std::to_string(width) + " x " + std::to_string(height) + " exceeds the limit of " +
         std::to_string(limits.max_side) + " per side and " + std::to_string(limits.max_pixels) + " pixels";
}

// The product is taken in 64 bits because two int sides can overflow: 65536 x 65536 is 2^32. A
// long thin picture can fail on its side alone while its pixel count is small.
bool WithinLimits(const QSize& size, const PictureLimits& limits) {
  return size.width() <= limits.max_side && size.height() <= limits.max_side &&
         int64_t{size.width()} * size.height() <= limits.max_pixels;
}

// The pixels are moved over without reordering, since the decoder already delivers them bottom row
// first.
RgbPicture ReadBmp(const std::string& file) {
  ruvodadi::DecodedBmp decoded = ruvodadi::ReadBmpFile(file);
  if (!decoded.ok()) throw platform::Exception(decoded.error, file);
  return {decoded.width, decoded.height, std::move(decoded.pixels)};
}

// The most bytes a picture file may have: a picture within the decoder's limits (2^26 pixels of
// at most four bytes) with room to spare for headers and poorly compressed data.
constexpr long long kMaxPictureFileBytes = 512LL << 20;

// The whole file, opened as every subcommand opens files (so the open errors are the same:
// "File not found", "not a regular file", ...) and at most kMaxPictureFileBytes long.
std::string ReadFileBytes(const std::string& file) {
  // Called for the errors it throws; the bytes come from the second open below.
  tool::OpenToolFile(file);
  platform::RegularFile in = platform::RegularFile::Open(tool::ToolNativePath(file));
  if (in.Failed() != platform::RegularFile::Failure::kNone)
    throw platform::Exception(std::string("cannot read the file: ") + std::strerror(in.ErrorNumber()), file);
  // The size is checked before the buffer is allocated, so an oversized file costs no memory.
  if (in.Size() > static_cast<std::uint64_t>(kMaxPictureFileBytes))
    throw platform::Exception("the file has " + std::to_string(in.Size()) + " bytes, more than a picture within the limits needs",
                              file);
  std::string bytes(static_cast<size_t>(in.Size()), '\0');
  const long long got = in.ReadFully(bytes.data(), bytes.size());
  if (got < 0) throw platform::Exception(std::string("cannot read the file: ") + std::strerror(errno), file);
  // Cuts the buffer to the count really read, so that a short read leaves no zero bytes at the end
  // posing as file content.
  bytes.resize(static_cast<size_t>(got));
  return bytes;
}

// The view borrows the array's storage, so it must not be used once the array has been changed or
// destroyed.
std::string_view ViewOf(const QByteArray& bytes) { return {bytes.constData(), static_cast<size_t>(bytes.size())}; }

// What Qt's image plugins print while reading, kept to explain a failure instead of going to
// standard error.
QString g_qt_messages;

// The test looks for the text anywhere in what is kept, so a repeated message is dropped, and so
// is one that is part of an earlier message. After "bad header", a later "bad" adds nothing.
void KeepQtMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
  if (!g_qt_messages.contains(message)) g_qt_messages += (g_qt_messages.isEmpty() ? "" : "; ") + message;
}

// Collects Qt's messages for as long as it lives.
class QtMessageCapture {
 public:
  // Handler and text are shared by the whole process, so two captures must not overlap: a second
  // one would clear the text of the first.
  QtMessageCapture() : previous_(qInstallMessageHandler(KeepQtMessage)) { g_qt_messages.clear(); }
  ~QtMessageCapture() { qInstallMessageHandler(previous_); }
  QtMessageCapture(const QtMessageCapture&) = delete;
  QtMessageCapture& operator=(const QtMessageCapture&) = delete;
  // The leading space and brackets let the result be appended straight to an error text; without
  // messages it adds nothing.
  std::string Text() const { return g_qt_messages.isEmpty() ? "" : " (" + g_qt_messages.toStdString() + ")"; }

 private:
  QtMessageHandler previous_;
};

}  // namespace

PictureLimits DecoderLimits() { return {ruvodadi::kMaxBmpSide, ruvodadi::kMaxBmpPixels}; }

RgbPicture DecodePicture(std::string_view bytes, std::string_view extension, const std::string& file,
                         bool* had_transparency, const PictureLimits& limits) {
  // A deep copy, so the TGA adjustments below leave the caller's bytes as they were.
  QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
  if (extension == "tga") AddTgaFooterIfMissing(data);
  // PNG chunks are checked in the file as it is; a TGA as Qt will read it, footer included.
  const std::string_view as_read = ViewOf(data);
  // The first match decides which check runs. Content goes before the ending: a PNG named "x.tga"
  // is checked as a PNG, on its original bytes without the added footer. XBM is the one format
  // here recognised by its ending.
  const std::optional<std::string> overlong = IsPng(bytes)                          ? OverlongPngChunk(bytes)
                                              : as_read.ends_with(kTgaSignature) ? OverlongTgaData(as_read)
                                              : IsJpeg(bytes)                    ? JpegStructureProblem(bytes)
                                              : IsGif(bytes)                     ? CutGif(bytes)
                                              : extension == "xbm"               ? CutXbm(bytes)
                                                                                 : std::nullopt;
  if (overlong) throw platform::Exception("cannot read the picture: " + *overlong, file);
  if (!IsPng(bytes)) DropTgaIdAndColourMap(data);  // Qt would look for the pixels in the wrong place
  // The buffer reads from `data` itself, so changes to the array have to be finished by now;
  // `as_read` may no longer be valid either.
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);

  // Declared before the reader, so it is destroyed after it, and the previous handler comes back
  // on a throw as well as on a normal return.
  const QtMessageCapture messages;
  QImageReader::setAllocationLimit(QtAllocationLimitMiB(limits.max_pixels));
  QImageReader reader(&buffer, QByteArray(extension.data(), static_cast<qsizetype>(extension.size())));
  reader.setAutoTransform(true);  // a photo stands as viewers show it
  // Reads the declared size without decoding the pixels, so an oversized picture is refused early.
  // Some formats give no valid size here; for those the check after reading decides.
  const QSize declared = reader.size();
  if (declared.isValid() && !WithinLimits(declared, limits))
    throw platform::Exception(SizeLimitError(declared.width(), declared.height(), limits), file);
  QImage image = reader.read();
  if (image.isNull())
    throw platform::Exception("cannot read the picture: " + reader.errorString().toStdString() + messages.Text(), file);
  if (!WithinLimits(image.size(), limits))
    throw platform::Exception(SizeLimitError(image.width(), image.height(), limits), file);

  // Non-premultiplied ARGB keeps each pixel's colour as painted, whatever its alpha.
  image = image.convertToFormat(QImage::Format_ARGB32);
  if (image.isNull()) throw platform::Exception("cannot read the picture: not enough memory", file);
  RgbPicture picture{image.width(), image.height(), {}};
  picture.pixels.reserve(static_cast<size_t>(picture.width) * picture.height * 3);
  bool transparent = false;
  // QImage counts rows from the top, RgbPicture from the bottom: with height 3 the rows are taken
  // as 2, 1, 0.
  for (int y = picture.height - 1; y >= 0; --y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < picture.width; ++x) {
      picture.pixels.push_back(static_cast<uint8_t>(qRed(row[x])));
      picture.pixels.push_back(static_cast<uint8_t>(qGreen(row[x])));
      picture.pixels.push_back(static_cast<uint8_t>(qBlue(row[x])));
      // Alpha affects this flag alone; the colour is stored without blending. A single pixel of
      // alpha 254 is enough to set it.
      transparent = transparent || qAlpha(row[x]) != 255;
    }
  }
  if (had_transparency) *had_transparency = transparent;
  return picture;
}

namespace {

// Encodes into memory, so a failing encoder leaves the output file untouched.
QByteArray EncodeThroughQt(const std::string& file, const RgbPicture& picture) {
  QImage image(picture.width, picture.height, QImage::Format_RGB888);
  if (image.isNull()) throw platform::Exception("cannot write: out of memory", file);
  const size_t row_bytes = static_cast<size_t>(picture.width) * 3;
  // Copied row by row because QImage pads its rows to 4 bytes: at width 5 a row holds 15 bytes but
  // takes 16. The rows are flipped too: with height 3, image row 0 comes from stored row 2.
  for (int y = 0; y < picture.height; ++y)
    std::memcpy(image.scanLine(y), picture.pixels.data() + (picture.height - 1 - y) * row_bytes, row_bytes);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, QByteArray::fromStdString(Extension(file)));
  if (!writer.write(image)) throw platform::Exception("cannot write: " + writer.errorString().toStdString(), file);
  return bytes;
}

// The old file stays as it was unless the new one is written whole.
void WriteBytes(const std::string& file, const char* data, size_t size) {
  const int error = platform::WriteFileAtomically(tool::ToolNativePath(file), std::string_view(data, size));
  if (error) throw platform::Exception("cannot write: " + platform::WriteErrorText(error), file);
}

}  // namespace

bool IsBmpFile(std::string_view file) { return Extension(file) == "bmp"; }

// BMP is tested apart from Qt's list, so it is accepted whatever plugins are installed.
bool CanReadPicture(std::string_view file) { return IsBmpFile(file) || QtHandles(file, false); }

bool CanWritePicture(std::string_view file) { return IsBmpFile(file) || QtHandles(file, true); }

std::string PictureFormatsText(bool for_writing) {
  std::string text;
  for (const std::string& format : QtFormats(for_writing)) text += (text.empty() ? "" : ", ") + format;
  return text;
}

RgbPicture ReadPicture(const std::string& file, bool* had_transparency) {
  // Cleared first because the BMP path does not touch the flag, and DecodePicture sets it only on
  // success.
  if (had_transparency) *had_transparency = false;
  if (IsBmpFile(file)) return ReadBmp(file);
  return DecodePicture(ReadFileBytes(file), Extension(file), file, had_transparency);
}

void WritePicture(const std::string& file, const RgbPicture& picture) {
  if (IsBmpFile(file)) {
    const std::vector<uint8_t> bytes = ruvodadi::EncodeBmp24(picture.width, picture.height, picture.pixels);
    // An empty result is how the encoder's failure shows; it must not reach WriteBytes, which
    // would replace the old file with an empty one.
    if (bytes.empty()) throw platform::Exception("cannot write: the picture does not fit a BMP file", file);
    WriteBytes(file, reinterpret_cast<const char*>(bytes.data()), bytes.size());
  } else {
    const QByteArray bytes = EncodeThroughQt(file, picture);
    WriteBytes(file, bytes.constData(), static_cast<size_t>(bytes.size()));
  }
}

// The input is decoded completely before the output is written, so both may name the same file. A
// BMP input brings no transparency warning, since ReadPicture leaves the flag false for it.
ConvertedPicture ConvertPictureFile(const std::string& in, const std::string& out) {
  bool had_transparency = false;
  const RgbPicture picture = ReadPicture(in, &had_transparency);
  WritePicture(out, picture);
  ConvertedPicture result{picture.width, picture.height, {}};
  if (had_transparency)
    result.warnings.push_back(in + ": warning: transparent pixels come out opaque; the programs draw pictures without transparency");
  if (IsBmpFile(out))
    for (const std::string& warning : tool::TextureSideWarnings(picture.width, picture.height))
      result.warnings.push_back(out + ": warning: " + warning);
  return result;
}

}  // namespace vivovoz::pictures
