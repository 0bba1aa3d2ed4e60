// BMP decoding: the headers, the colour table, uncompressed rows and RLE streams, each read
// through a cursor that cannot leave the file.

#include "ruvodadi/bmp_decoder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <string_view>

namespace ruvodadi {
namespace {

constexpr uint32_t kBiRgb = 0;
constexpr uint32_t kBiRle8 = 1;
constexpr uint32_t kBiRle4 = 2;
constexpr uint32_t kBiBitfields = 3;
constexpr uint32_t kBiAlphaBitfields = 6;

constexpr size_t kFileHeaderSize = 14;
constexpr uint32_t kCoreHeaderSize = 12;
constexpr uint32_t kInfoHeaderSize = 40;

// Little-endian reads that fail instead of passing the end of the buffer.
class Cursor {
 public:
  Cursor(std::span<const uint8_t> bytes, size_t position) : bytes_(bytes), position_(position) {}

  size_t Position() const { return position_; }
  size_t Remaining() const { return position_ < bytes_.size() ? bytes_.size() - position_ : 0; }
  bool Skip(size_t count) {
    if (count > Remaining()) return false;
    position_ += count;
    return true;
  }
  bool U8(uint8_t& value) {
    if (Remaining() < 1) return false;
    value = bytes_[position_++];
    return true;
  }
  bool U16(uint16_t& value) {
    if (Remaining() < 2) return false;
    value = static_cast<uint16_t>(bytes_[position_] | bytes_[position_ + 1] << 8);
    position_ += 2;
    return true;
  }
  bool U32(uint32_t& value) {
    if (Remaining() < 4) return false;
    value = static_cast<uint32_t>(bytes_[position_]) | static_cast<uint32_t>(bytes_[position_ + 1]) << 8 |
            static_cast<uint32_t>(bytes_[position_ + 2]) << 16 | static_cast<uint32_t>(bytes_[position_ + 3]) << 24;
    position_ += 4;
    return true;
  }
  bool I32(int32_t& value) {
    uint32_t raw;
    if (!U32(raw)) return false;
    value = static_cast<int32_t>(raw);
    return true;
  }

 private:
  std::span<const uint8_t> bytes_;
  size_t position_;
};

std::string Num(uint64_t value) { return std::to_string(value); }
std::string Num(int64_t value) { return std::to_string(value); }
std::string Hex(uint32_t value) {
  char digits[8];
  const auto end = std::to_chars(digits, digits + sizeof digits, value, 16).ptr;
  return "0x" + std::string(digits, end);
}

// What the headers say, checked for consistency but not yet against the pixel data.
struct Header {
  uint32_t pixel_offset = 0;
  uint32_t header_size = 0;
  int64_t width = 0;
  int64_t height = 0;      // always positive; see top_down
  bool top_down = false;   // first stored row is the top row
  uint16_t bits = 0;
  uint32_t compression = kBiRgb;
  uint32_t colours_used = 0;
  std::array<uint32_t, 3> masks{};  // red, green, blue, for 16 and 32 bits per pixel
  size_t palette_start = 0;         // first colour-table entry
  size_t palette_entry_size = 4;    // 3 in core files
};

// One colour channel of a 16- or 32-bit pixel: where it sits and how it widens to 8 bits.
struct Channel {
  uint32_t mask = 0;
  int shift = 0;
  int bits = 0;

  uint8_t Extract(uint32_t pixel) const {
    const uint32_t value = (pixel & mask) >> shift;
    if (bits >= 8) return static_cast<uint8_t>(value >> (bits - 8));
    // Repeat the bit pattern downwards so that 0 stays 0 and all ones become 255.
    uint32_t wide = 0;
    int wide_bits = 0;
    for (; wide_bits < 8; wide_bits += bits) wide = (wide << bits) | value;
    return static_cast<uint8_t>(wide >> (wide_bits - 8));
  }
};

using Palette = std::array<std::array<uint8_t, 3>, 256>;  // RGB; entries past the table are black

std::string_view CompressionName(uint32_t compression) {
  switch (compression) {
    case 4: return " (JPEG)";
    case 5: return " (PNG)";
    case 11: case 12: case 13: return " (CMYK)";
    default: return "";
  }
}

bool ReadFileAndHeaderSize(Cursor& in, Header& h, std::string& error) {
  uint8_t b, m;
  if (!in.U8(b) || !in.U8(m) || b != 'B' || m != 'M') {
    error = "not a BMP file: it does not start with \"BM\"";
    return false;
  }
  uint32_t ignored;
  if (!in.U32(ignored) || !in.U32(ignored) || !in.U32(h.pixel_offset) || !in.U32(h.header_size)) {
    error = "file ends inside the 14-byte file header";
    return false;
  }
  switch (h.header_size) {
    case kCoreHeaderSize: case kInfoHeaderSize: case 52: case 56: case 108: case 124: break;
    default:
      error = "unsupported bitmap header size " + Num(uint64_t{h.header_size}) +
              " at offset 14 (known: 12, 40, 52, 56, 108, 124)";
      return false;
  }
  if (in.Remaining() < h.header_size - 4) {
    error = "file ends inside the " + Num(uint64_t{h.header_size}) + "-byte bitmap header at offset 14";
    return false;
  }
  return true;
}

void ReadCoreHeader(Cursor& in, Header& h) {
  uint16_t width, height, planes;
  in.U16(width);
  in.U16(height);
  in.U16(planes);
  in.U16(h.bits);
  h.width = width;
  h.height = height;
  h.palette_entry_size = 3;
}

bool ReadInfoHeader(Cursor& in, Header& h, std::string& error) {
  int32_t width = 0, height = 0;
  uint16_t planes;
  uint32_t ignored;
  in.I32(width);
  in.I32(height);
  in.U16(planes);
  in.U16(h.bits);
  in.U32(h.compression);
  in.U32(ignored);  // image size
  in.U32(ignored);  // horizontal resolution
  in.U32(ignored);  // vertical resolution
  in.U32(h.colours_used);
  in.U32(ignored);  // important colours
  h.width = width;
  h.top_down = height < 0;
  h.height = height < 0 ? -int64_t{height} : int64_t{height};

  const bool has_masks = h.compression == kBiBitfields || h.compression == kBiAlphaBitfields;
  if (h.header_size >= 52) {
    // Version 2 and later headers carry the masks themselves (used only with the
    // bit-field compressions; otherwise the default layout applies).
    in.U32(h.masks[0]);
    in.U32(h.masks[1]);
    in.U32(h.masks[2]);
  } else if (has_masks) {
    // A 40-byte header is followed by three masks (four with an alpha mask).
    if (!in.U32(h.masks[0]) || !in.U32(h.masks[1]) || !in.U32(h.masks[2]) ||
        (h.compression == kBiAlphaBitfields && !in.U32(ignored))) {
      error = "file ends inside the colour masks after the bitmap header";
      return false;
    }
  }
  return true;
}

bool CheckFormat(const Header& h, std::string& error) {
  const bool core = h.header_size == kCoreHeaderSize;
  const uint16_t b = h.bits;
  bool bits_ok = b == 1 || b == 4 || b == 8 || b == 24 || (!core && (b == 16 || b == 32));
  if (!bits_ok) {
    error = "unsupported " + Num(uint64_t{b}) + " bits per pixel";
    return false;
  }
  switch (h.compression) {
    case kBiRgb: break;
    case kBiRle8: bits_ok = b == 8; break;
    case kBiRle4: bits_ok = b == 4; break;
    case kBiBitfields: case kBiAlphaBitfields: bits_ok = b == 16 || b == 32; break;
    default:
      error = "unsupported compression " + Num(uint64_t{h.compression}) + std::string(CompressionName(h.compression));
      return false;
  }
  if (!bits_ok) {
    error = "compression " + Num(uint64_t{h.compression}) + " does not go with " + Num(uint64_t{b}) + " bits per pixel";
    return false;
  }
  if (h.top_down && (h.compression == kBiRle8 || h.compression == kBiRle4)) {
    error = "a top-down bitmap cannot be RLE-compressed";
    return false;
  }
  return true;
}

bool CheckSize(const Header& h, std::string& error) {
  if (h.width <= 0 || h.height <= 0) {
    error = "picture size " + Num(h.width) + " x " + Num(h.height) + (h.top_down ? " (top-down)" : "") +
            " is empty or negative";
    return false;
  }
  if (h.width > kMaxBmpSide || h.height > kMaxBmpSide || h.width * h.height > kMaxBmpPixels) {
    error = "picture size " + Num(h.width) + " x " + Num(h.height) + " exceeds the limit of " +
            Num(int64_t{kMaxBmpSide}) + " per side and " + Num(kMaxBmpPixels) + " pixels";
    return false;
  }
  return true;
}

bool MakeChannels(const Header& h, std::array<Channel, 3>& channels, std::string& error) {
  std::array<uint32_t, 3> masks = h.masks;
  if (h.compression == kBiRgb) {
    masks = h.bits == 16 ? std::array<uint32_t, 3>{0x7C00, 0x03E0, 0x001F}
                         : std::array<uint32_t, 3>{0xFF0000, 0x00FF00, 0x0000FF};
  }
  static constexpr std::array<const char*, 3> kNames = {"red", "green", "blue"};
  for (size_t i = 0; i < 3; ++i) {
    const uint32_t mask = masks[i];
    if (mask == 0 || (h.bits == 16 && mask > 0xFFFF)) {
      error = std::string(kNames[i]) + " colour mask " + Hex(mask) + " does not fit " +
              Num(uint64_t{h.bits}) + "-bit pixels";
      return false;
    }
    const int shift = std::countr_zero(mask);
    const uint32_t run = mask >> shift;
    if ((run & (run + 1)) != 0) {
      error = std::string(kNames[i]) + " colour mask " + Hex(mask) + " is not one run of bits";
      return false;
    }
    channels[i] = Channel{mask, shift, std::popcount(run)};
  }
  return true;
}

// Reads the colour table between the headers and the pixel data. The table holds the number of
// entries the header declares (all 2^bits when it declares none or too many), cut short when the
// pixel data starts earlier, as some writers store fewer entries.
bool ReadPalette(std::span<const uint8_t> file, const Header& h, Palette& palette, std::string& error) {
  const uint64_t full = uint64_t{1} << h.bits;
  uint64_t count = (h.colours_used == 0 || h.colours_used > full) ? full : h.colours_used;
  count = std::min<uint64_t>(count, (h.pixel_offset - h.palette_start) / h.palette_entry_size);
  if (count == 0) {
    error = "the colour table is empty: pixel data starts at offset " + Num(uint64_t{h.pixel_offset}) +
            ", right after the headers";
    return false;
  }
  palette = {};
  for (size_t i = 0; i < count; ++i) {
    const size_t at = h.palette_start + i * h.palette_entry_size;
    palette[i] = {file[at + 2], file[at + 1], file[at]};
  }
  return true;
}

void PutPixel(DecodedBmp& out, int64_t row, int64_t column, const std::array<uint8_t, 3>& rgb) {
  const size_t at = static_cast<size_t>((row * out.width + column) * 3);
  out.pixels[at] = rgb[0];
  out.pixels[at + 1] = rgb[1];
  out.pixels[at + 2] = rgb[2];
}

uint64_t RowBytes(const Header& h) { return (static_cast<uint64_t>(h.width) * h.bits + 7) / 8; }
uint64_t RowStride(const Header& h) { return (RowBytes(h) + 3) / 4 * 4; }

// Bytes of uncompressed pixel data from the pixel offset. The last row may lack its padding:
// some writers leave it off.
uint64_t RowsBytesNeeded(const Header& h) { return RowStride(h) * static_cast<uint64_t>(h.height - 1) + RowBytes(h); }

bool CheckRowsFit(const Header& h, uint64_t file_size, std::string& error) {
  const uint64_t needed = RowsBytesNeeded(h);
  const uint64_t available = file_size - h.pixel_offset;
  if (needed > available) {
    error = "pixel data needs " + Num(needed) + " bytes from offset " + Num(uint64_t{h.pixel_offset}) +
            ", the file has " + Num(available) + " there";
    return false;
  }
  return true;
}

// The longest RLE stream a picture can take: every pixel a run of one, an end of line for
// every row, and the end-of-bitmap mark.
uint64_t LongestRleStream(const Header& h) {
  return 2 * static_cast<uint64_t>(h.width * h.height) + 2 * static_cast<uint64_t>(h.height) + 2;
}

// True when `stream_bytes` of RLE data are enough to describe the picture (see kRleFreePixels).
bool CheckRleDescribes(const Header& h, uint64_t stream_bytes, std::string& error) {
  const int64_t pixels = h.width * h.height;
  if (pixels <= kRleFreePixels) return true;
  const uint64_t needed = static_cast<uint64_t>((pixels + kRlePixelsPerByte - 1) / kRlePixelsPerByte);
  if (stream_bytes >= needed) return true;
  error = std::string(h.compression == kBiRle8 ? "RLE8" : "RLE4") + " data of " + Num(stream_bytes) +
          " bytes from offset " + Num(uint64_t{h.pixel_offset}) + " cannot describe " + Num(h.width) + " x " +
          Num(h.height) + " pixels: a picture of more than " + Num(kRleFreePixels) +
          " pixels needs a byte of data for every " + Num(kRlePixelsPerByte) + " pixels, " + Num(needed) +
          " bytes here";
  return false;
}

// Uncompressed rows, which CheckRowsFit has found in the file; each stored row starts `stride`
// bytes after the one before.
bool DecodeRows(std::span<const uint8_t> file, const Header& h, DecodedBmp& out, std::string& error) {
  const uint64_t stride = RowStride(h);
  Palette palette;
  std::array<Channel, 3> channels;
  if (h.bits <= 8 && !ReadPalette(file, h, palette, error)) return false;
  if ((h.bits == 16 || h.bits == 32) && !MakeChannels(h, channels, error)) return false;

  out.pixels.resize(static_cast<size_t>(h.width * h.height * 3));

  for (int64_t stored = 0; stored < h.height; ++stored) {
    const uint8_t* p = file.data() + h.pixel_offset + stored * stride;
    const int64_t row = h.top_down ? h.height - 1 - stored : stored;
    uint8_t* dst = out.pixels.data() + row * h.width * 3;
    for (int64_t x = 0; x < h.width; ++x, dst += 3) {
      switch (h.bits) {
        case 1: std::copy_n(palette[(p[x / 8] >> (7 - x % 8)) & 1].data(), 3, dst); break;
        case 4: std::copy_n(palette[(p[x / 2] >> (x % 2 ? 0 : 4)) & 15].data(), 3, dst); break;
        case 8: std::copy_n(palette[p[x]].data(), 3, dst); break;
        case 24:
          dst[0] = p[x * 3 + 2];
          dst[1] = p[x * 3 + 1];
          dst[2] = p[x * 3];
          break;
        default: {
          const uint8_t* q = p + x * (h.bits / 8);
          uint32_t pixel = static_cast<uint32_t>(q[0]) | static_cast<uint32_t>(q[1]) << 8;
          if (h.bits == 32) pixel |= static_cast<uint32_t>(q[2]) << 16 | static_cast<uint32_t>(q[3]) << 24;
          for (size_t c = 0; c < 3; ++c) dst[c] = channels[c].Extract(pixel);
        }
      }
    }
  }
  return true;
}

// Follows an RLE8 or RLE4 stream from the pixel offset to its end-of-bitmap mark and calls
// put(row, column, index) for each pixel it paints inside the picture. Pixels the stream skips
// (end of line, delta) are not visited; runs past the right edge and rows past the top are
// dropped. `end` receives the offset right after the mark, which the stream must end with.
template <class Put>
bool WalkRle(std::span<const uint8_t> file, const Header& h, Put put, size_t& end, std::string& error) {
  const bool four_bit = h.compression == kBiRle4;
  Cursor in(file, h.pixel_offset);
  int64_t x = 0, y = 0;
  auto paint = [&](uint8_t index) {
    if (x < h.width && y < h.height) put(y, x, index);
    ++x;
  };
  auto fail = [&](const char* what) {
    error = std::string(what) + " in the RLE data at offset " + Num(uint64_t{in.Position()});
    return false;
  };

  for (;;) {
    uint8_t count, value;
    if (!in.U8(count) || !in.U8(value)) return fail("the end of the file comes before the end-of-bitmap mark");
    if (count > 0) {  // a run of one index (two alternating indices in RLE4)
      x = std::min(x, h.width);
      for (int i = 0; i < count; ++i) paint(four_bit ? (i % 2 ? value & 15 : value >> 4) : value);
      continue;
    }
    switch (value) {
      case 0:  // end of line
        x = 0;
        y = std::min(y + 1, h.height);
        break;
      case 1:  // end of bitmap
        end = in.Position();
        return true;
      case 2: {  // move right and up
        uint8_t dx, dy;
        if (!in.U8(dx) || !in.U8(dy)) return fail("the file ends inside a delta");
        x = std::min(x + dx, h.width);
        y = std::min(y + dy, h.height);
        break;
      }
      default: {  // `value` indices stored as they are, padded to a 16-bit boundary
        const size_t bytes = four_bit ? (value + 1u) / 2 : value;
        const size_t start = in.Position();
        if (!in.Skip(bytes + bytes % 2)) return fail("the file ends inside an absolute run");
        x = std::min(x, h.width);
        for (int i = 0; i < value; ++i) {
          const uint8_t byte = file[start + (four_bit ? i / 2 : i)];
          paint(four_bit ? (i % 2 ? byte & 15 : byte >> 4) : byte);
        }
      }
    }
  }
}

// RLE8 and RLE4 pictures. Pixels the stream skips keep colour-table entry 0. The stream is
// followed once without output first: the pixels are allocated only for a complete stream that
// can describe them.
bool DecodeRle(std::span<const uint8_t> file, const Header& h, DecodedBmp& out, std::string& error) {
  Palette palette;
  if (!ReadPalette(file, h, palette, error)) return false;
  size_t end = 0;
  if (!WalkRle(file, h, [](int64_t, int64_t, uint8_t) {}, end, error)) return false;
  if (!CheckRleDescribes(h, end - h.pixel_offset, error)) return false;

  out.pixels.resize(static_cast<size_t>(h.width * h.height * 3));
  for (size_t at = 0; at < out.pixels.size(); at += 3) std::copy_n(palette[0].data(), 3, out.pixels.data() + at);
  return WalkRle(
      file, h, [&](int64_t row, int64_t column, uint8_t index) { PutPixel(out, row, column, palette[index]); }, end,
      error);
}

// Reads the headers from `head`, the start of a file of `file_size` bytes, and checks them and
// where they put the pixel data.
bool ReadHeaders(std::span<const uint8_t> head, uint64_t file_size, Header& h, std::string& error) {
  Cursor in(head, 0);
  if (!ReadFileAndHeaderSize(in, h, error)) return false;
  if (h.header_size == kCoreHeaderSize) {
    ReadCoreHeader(in, h);
  } else if (!ReadInfoHeader(in, h, error)) {
    return false;
  }
  if (!CheckFormat(h, error) || !CheckSize(h, error)) return false;

  // The colour table follows the headers (and the masks of a 40-byte header).
  h.palette_start = kFileHeaderSize + h.header_size;
  if (h.header_size == kInfoHeaderSize && h.compression == kBiBitfields) h.palette_start += 12;
  if (h.header_size == kInfoHeaderSize && h.compression == kBiAlphaBitfields) h.palette_start += 16;
  if (h.pixel_offset < h.palette_start || h.pixel_offset > file_size) {
    error = "pixel data offset " + Num(uint64_t{h.pixel_offset}) + " lies " +
            (h.pixel_offset > file_size ? "past the end of the " + Num(file_size) + "-byte file"
                                        : "inside the headers, which end at " + Num(uint64_t{h.palette_start}));
    return false;
  }
  return true;
}

bool IsRle(const Header& h) { return h.compression == kBiRle8 || h.compression == kBiRle4; }

}  // namespace

BmpExtent MeasureBmp(std::span<const uint8_t> head, uint64_t file_size) {
  BmpExtent extent;
  Header h;
  if (!ReadHeaders(head, file_size, h, extent.error)) return extent;
  if (IsRle(h)) {
    const uint64_t present = file_size - h.pixel_offset;
    if (CheckRleDescribes(h, present, extent.error))
      extent.bytes = h.pixel_offset + std::min(present, LongestRleStream(h));
  } else if (CheckRowsFit(h, file_size, extent.error)) {
    extent.bytes = h.pixel_offset + RowsBytesNeeded(h);
  }
  return extent;
}

DecodedBmp DecodeBmp(std::span<const uint8_t> file) {
  DecodedBmp result;
  Header h;
  std::string& error = result.error;
  if (!ReadHeaders(file, file.size(), h, error)) return result;
  if (!IsRle(h) && !CheckRowsFit(h, file.size(), error)) return result;

  result.width = static_cast<int32_t>(h.width);
  result.height = static_cast<int32_t>(h.height);
  if (!(IsRle(h) ? DecodeRle(file, h, result, error) : DecodeRows(file, h, result, error))) {
    result.width = result.height = 0;
    result.pixels = {};
  }
  return result;
}

}  // namespace ruvodadi
