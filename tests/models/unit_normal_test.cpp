// The unit normal shared by the loaders and single triangles.

#include "component/models/unit_normal.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vivovoz::models {
namespace {

TVertex Normal(TVertex a, TVertex b, TVertex c) {
  TVertex n{7, 7, 7};
  UnitNormal(a, b, c, n);
  return n;
}

TEST(UnitNormalTest, RightHandedAndOfUnitLength) {
  const TVertex z = Normal({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  EXPECT_EQ(z.X, 0);
  EXPECT_EQ(z.Y, 0);
  EXPECT_EQ(z.Z, 1);
  const TVertex reversed = Normal({0, 1, 0}, {1, 0, 0}, {0, 0, 0});
  EXPECT_EQ(reversed.Z, -1);
  // Not aligned with an axis, and far from the origin: (3, 4, 0) scaled to length 1.
  const TVertex slanted = Normal({10, 10, 10}, {10, 10, 11}, {14, 7, 10});
  EXPECT_FLOAT_EQ(slanted.X, 3.0f / 5);
  EXPECT_FLOAT_EQ(slanted.Y, 4.0f / 5);
  EXPECT_EQ(slanted.Z, 0);
  // A tiny triangle still gives a unit normal (the length is taken in double).
  const TVertex tiny = Normal({0, 0, 0}, {1e-20f, 0, 0}, {0, 1e-20f, 0});
  EXPECT_FLOAT_EQ(tiny.Z, 1);
}

TEST(UnitNormalTest, DegenerateTriangleGivesTheZeroCrossProduct) {
  for (const auto& [a, b, c] : {std::array<TVertex, 3>{{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}},
                                std::array<TVertex, 3>{{{5, 5, 5}, {5, 5, 5}, {5, 5, 5}}}}) {
    const TVertex n = Normal(a, b, c);
    EXPECT_EQ(n.X, 0);
    EXPECT_EQ(n.Y, 0);
    EXPECT_EQ(n.Z, 0);
    EXPECT_FALSE(std::isnan(n.X));
  }
}

}  // namespace
}  // namespace vivovoz::models
