#pragma once
// Writes BMP files of every variant the decoder reads, byte by byte, for tests: the headers,
// colour tables, masks, row padding and RLE streams are laid out here independently of the
// decoder, so a test can compare what the decoder returns with the pixels it was given.

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace vivovoz::testing {

using Rgb = std::array<uint8_t, 3>;

struct BmpLayout {
  uint32_t header_size = 40;  // 12, 40, 52, 56, 108 or 124
  uint16_t bits = 24;
  uint32_t compression = 0;   // 0 none, 1 RLE8, 2 RLE4, 3 bit fields
  bool top_down = false;
  std::array<uint32_t, 3> masks{};  // red, green, blue; used with compression 3
  std::vector<Rgb> palette;         // bits <= 8
};

/// Pixel values, bottom row first: a colour-table index when bits <= 8, else 0xRRGGBB.
using PixelValues = std::vector<uint32_t>;

inline void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
inline void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}
inline void Set32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

/// The masks a 16- or 32-bit file uses: the given ones with bit fields, the defaults otherwise.
inline std::array<uint32_t, 3> EffectiveMasks(const BmpLayout& layout) {
  if (layout.compression == 3) return layout.masks;
  return layout.bits == 16 ? std::array<uint32_t, 3>{0x7C00, 0x03E0, 0x001F}
                         : std::array<uint32_t, 3>{0xFF0000, 0x00FF00, 0x0000FF};
}

inline int LowestBit(uint32_t mask) { return mask == 0 ? 0 : __builtin_ctz(mask); }
inline int BitCount(uint32_t mask) { return __builtin_popcount(mask); }

/// 0xRRGGBB packed into a 16- or 32-bit pixel: each 8-bit channel keeps its top bits.
inline uint32_t PackPixel(uint32_t rgb, const std::array<uint32_t, 3>& masks) {
  uint32_t pixel = 0;
  for (int c = 0; c < 3; ++c) {
    const uint32_t value = rgb >> (16 - 8 * c) & 0xFF;
    const int bits = BitCount(masks[c]);
    if (bits == 0) continue;
    const uint32_t q = bits >= 8 ? value << (bits - 8) : value >> (8 - bits);
    pixel |= q << LowestBit(masks[c]);
  }
  return pixel;
}

/// What a decoder must return for one stored pixel value: the table colour, the 24-bit colour,
/// or for masked pixels each channel widened to 8 bits by repeating its bit pattern.
inline Rgb ExpectedColour(const BmpLayout& layout, uint32_t value) {
  if (layout.bits <= 8) return value < layout.palette.size() ? layout.palette[value] : Rgb{0, 0, 0};
  if (layout.bits == 24) return {uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value)};
  const auto masks = EffectiveMasks(layout);
  const uint32_t pixel = PackPixel(value, masks);
  Rgb out{};
  for (int c = 0; c < 3; ++c) {
    const int bits = BitCount(masks[c]);
    const uint32_t q = (pixel & masks[c]) >> LowestBit(masks[c]);
    uint32_t wide = 0;
    int wide_bits = 0;
    for (; wide_bits < 8; wide_bits += bits) wide = wide << bits | q;
    out[c] = static_cast<uint8_t>(wide >> (wide_bits - 8));
  }
  return out;
}

namespace detail {

// One row of an RLE8 or RLE4 stream: runs of equal values as encoded runs, stretches of three
// or more differing values in absolute mode (padded to 16 bits), then an end-of-line mark.
inline void EncodeRleRow(std::vector<uint8_t>& out, const uint32_t* row, int width, bool four_bit) {
  int i = 0;
  while (i < width) {
    int run = 1;
    while (i + run < width && run < 255 && row[i + run] == row[i]) ++run;
    int literal = 0;
    if (run == 1)
      while (i + literal < width && literal < 255 && !(i + literal + 1 < width && row[i + literal] == row[i + literal + 1]))
        ++literal;
    if (literal >= 3) {
      out.push_back(0);
      out.push_back(static_cast<uint8_t>(literal));
      const size_t start = out.size();
      for (int k = 0; k < literal; ++k) {
        if (!four_bit) {
          out.push_back(static_cast<uint8_t>(row[i + k]));
        } else if (k % 2 == 0) {
          out.push_back(static_cast<uint8_t>(row[i + k] << 4));
        } else {
          out.back() |= static_cast<uint8_t>(row[i + k]);
        }
      }
      if ((out.size() - start) % 2) out.push_back(0);
      i += literal;
    } else {
      out.push_back(static_cast<uint8_t>(run));
      out.push_back(static_cast<uint8_t>(four_bit ? row[i] << 4 | row[i] : row[i]));
      i += run;
    }
  }
  out.push_back(0);
  out.push_back(0);
}

}  // namespace detail

/// The complete file for a picture of width x height `values` (bottom row first).
inline std::vector<uint8_t> WriteBmp(int width, int height, const PixelValues& values, const BmpLayout& layout) {
  std::vector<uint8_t> out = {'B', 'M'};
  Put32(out, 0);  // file size, set below
  Put32(out, 0);
  Put32(out, 0);  // pixel data offset, set below
  Put32(out, layout.header_size);
  const bool core = layout.header_size == 12;
  if (core) {
    Put16(out, width);
    Put16(out, height);
    Put16(out, 1);
    Put16(out, layout.bits);
  } else {
    Put32(out, width);
    Put32(out, layout.top_down ? -height : height);
    Put16(out, 1);
    Put16(out, layout.bits);
    Put32(out, layout.compression);
    Put32(out, 0);  // image size
    Put32(out, 2835);
    Put32(out, 2835);
    Put32(out, layout.bits <= 8 ? static_cast<uint32_t>(layout.palette.size()) : 0);
    Put32(out, 0);
    const bool masks_after = layout.header_size == 40 && layout.compression == 3;
    if (layout.header_size >= 52 || masks_after)
      for (uint32_t m : layout.masks) Put32(out, m);
    if (layout.header_size >= 56) Put32(out, 0);  // alpha mask
    while (out.size() < 14u + layout.header_size) out.push_back(0);  // colour space and the rest
  }
  for (const Rgb& c : layout.palette) {
    out.push_back(c[2]);
    out.push_back(c[1]);
    out.push_back(c[0]);
    if (!core) out.push_back(0);
  }
  Set32(out, 10, static_cast<uint32_t>(out.size()));

  // Stored row r holds picture row r from the bottom, or from the top when top-down.
  auto picture_row = [&](int stored) { return layout.top_down ? height - 1 - stored : stored; };
  if (layout.compression == 1 || layout.compression == 2) {
    for (int r = 0; r < height; ++r)
      detail::EncodeRleRow(out, &values[static_cast<size_t>(r) * width], width, layout.compression == 2);
    out.push_back(0);
    out.push_back(1);
  } else {
    const auto masks = EffectiveMasks(layout);
    for (int stored = 0; stored < height; ++stored) {
      const size_t row_start = out.size();
      const uint32_t* row = &values[static_cast<size_t>(picture_row(stored)) * width];
      uint32_t bit_buffer = 0;
      int bit_count = 0;
      for (int x = 0; x < width; ++x) {
        switch (layout.bits) {
          case 1: case 4: case 8:
            bit_buffer = bit_buffer << layout.bits | row[x];
            bit_count += layout.bits;
            if (bit_count == 8) {
              out.push_back(static_cast<uint8_t>(bit_buffer));
              bit_buffer = 0;
              bit_count = 0;
            }
            break;
          case 24:
            out.push_back(static_cast<uint8_t>(row[x]));
            out.push_back(static_cast<uint8_t>(row[x] >> 8));
            out.push_back(static_cast<uint8_t>(row[x] >> 16));
            break;
          case 16: Put16(out, PackPixel(row[x], masks)); break;
          case 32: Put32(out, PackPixel(row[x], masks)); break;
        }
      }
      if (bit_count > 0) out.push_back(static_cast<uint8_t>(bit_buffer << (8 - bit_count)));
      while ((out.size() - row_start) % 4) out.push_back(0);
    }
  }
  Set32(out, 2, static_cast<uint32_t>(out.size()));
  return out;
}

/// Writes `bytes` to `path` (replacing it).
inline void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
}

/// A 24-bit file of `colours` (0xRRGGBB, bottom row first).
inline std::vector<uint8_t> WriteRgbBmp(int width, int height, const PixelValues& colours) {
  return WriteBmp(width, height, colours, BmpLayout{});
}

/// An RLE8 (`bits` 8) or RLE4 (`bits` 4) file declaring width x height, with a colour table of
/// black and white, whose pixel data is `stream` exactly as given.
inline std::vector<uint8_t> RleBmp(int width, int height, uint16_t bits, const std::vector<uint8_t>& stream) {
  BmpLayout layout;
  layout.bits = bits;
  layout.compression = bits == 8 ? 1 : 2;
  layout.palette = {Rgb{0, 0, 0}, Rgb{255, 255, 255}};
  std::vector<uint8_t> out = WriteBmp(1, 1, {0}, layout);
  out.resize(14 + 40 + 2 * 4);  // the headers and the colour table
  Set32(out, 18, static_cast<uint32_t>(width));
  Set32(out, 22, static_cast<uint32_t>(height));
  out.insert(out.end(), stream.begin(), stream.end());
  Set32(out, 2, static_cast<uint32_t>(out.size()));
  return out;
}

/// The RLE stream an encoder writes for a picture of one colour-table entry `index`: runs of
/// at most 255 pixels, an end of line after each row, then the end of the bitmap.
inline std::vector<uint8_t> SolidRleStream(int width, int height, uint16_t bits, uint8_t index) {
  const uint8_t value = bits == 8 ? index : static_cast<uint8_t>(index << 4 | index);
  std::vector<uint8_t> stream;
  for (int row = 0; row < height; ++row) {
    for (int left = width; left > 0; left -= 255) stream.insert(stream.end(), {uint8_t(std::min(left, 255)), value});
    stream.insert(stream.end(), {0, 0});
  }
  stream.insert(stream.end(), {0, 1});
  return stream;
}

}  // namespace vivovoz::testing
