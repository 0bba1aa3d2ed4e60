#pragma once
// How a face's corners are listed in the programs' model files. Both loaders send a face's
// corners in the reverse of their file order and give each position in that order fixed texture
// coordinates. The converter lists a face a, b, c (d), counter-clockwise from its front, as
// b, a, c (b, a, d, c): the reversed cycle read from the second corner. The loaders then draw
// the corners in the cycle's own order (c, a, b or c, d, a, b), front side out, and lay the
// picture upright on a face that starts at its bottom-left corner: a quadrilateral's picture
// has its bottom-left corner at a and its top-right corner at c, a triangle's picture its
// bottom edge from a to b and its apex at c.

#include <array>
#include <cassert>
#include <cstdint>
#include <span>

namespace vivovoz::convert {

/// A triangle's or quadrilateral's corners in file order from face order, and back (the
/// exchange is its own inverse). `corners` must hold 3 or 4 entries; the result holds as many
/// (the rest zero).
inline std::array<uint32_t, 4> ExchangeFileOrder(std::span<const uint32_t> corners) {
  assert(corners.size() == 3 || corners.size() == 4);
  if (corners.size() == 3) return {corners[1], corners[0], corners[2], 0};
  return {corners[1], corners[0], corners[3], corners[2]};
}

}  // namespace vivovoz::convert
