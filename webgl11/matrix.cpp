/*
 * Builds and combines the matrices behind the fixed-function transform calls. The element at a row
 * and column is m[col * 4 + row] throughout, and the factories return a default Mat4, the
 * identity, for input they cannot use.
 */
#include "webgl11/matrix.h"

#include <cmath>

namespace webgl11 {

Mat4 Mat4::operator*(const Mat4& b) const {
  Mat4 r;
  for (int col = 0; col < 4; ++col)
    for (int row = 0; row < 4; ++row) {
      float sum = 0;
      // Row of this matrix times column of b; r is separate, so neither operand changes during the
      // sum.
      for (int k = 0; k < 4; ++k) sum += m[k * 4 + row] * b.m[col * 4 + k];
      r.m[col * 4 + row] = sum;
    }
  return r;
}

Vec4 Mat4::Apply(const Vec4& v) const {
  Vec4 r{};
  for (int row = 0; row < 4; ++row)
    r[row] = m[row] * v[0] + m[4 + row] * v[1] + m[8 + row] * v[2] + m[12 + row] * v[3];
  return r;
}

std::array<float, 9> Mat4::NormalMatrix() const {
  // a[r][c] is the upper 3x3 of this matrix; the inverse transpose is the cofactor matrix over
  // the determinant.
  const auto a = [this](int r, int c) { return m[c * 4 + r]; };
  std::array<float, 9> cof{};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      // Taking the next two rows and columns cyclically gives each cofactor its sign, so no
      // separate (-1)^(r+c) is needed.
      const int r1 = (r + 1) % 3, r2 = (r + 2) % 3, c1 = (c + 1) % 3, c2 = (c + 2) % 3;
      cof[r * 3 + c] = a(r1, c1) * a(r2, c2) - a(r1, c2) * a(r2, c1);
    }
  const float det = a(0, 0) * cof[0] + a(0, 1) * cof[1] + a(0, 2) * cof[2];
  if (det == 0) return {};
  for (float& v : cof) v /= det;
  return cof;
}

Mat4 Mat4::Rotation(float angle_degrees, float x, float y, float z) {
  const float length = std::sqrt(x * x + y * y + z * z);
  if (length == 0) return {};
  x /= length;
  y /= length;
  z /= length;
  const float radians = angle_degrees * static_cast<float>(M_PI / 180.0);
  const float c = std::cos(radians), s = std::sin(radians), t = 1 - c;
  Mat4 r;
  // Each written line is one column. For 90 degrees about z the first is (0, 1, 0, 0), so +X turns
  // to +Y.
  r.m = {x * x * t + c,     y * x * t + z * s, x * z * t - y * s, 0,
         x * y * t - z * s, y * y * t + c,     y * z * t + x * s, 0,
         x * z * t + y * s, y * z * t - x * s, z * z * t + c,     0,
         0,                 0,                 0,                 1};
  return r;
}

Mat4 Mat4::Translation(float x, float y, float z) {
  Mat4 r;
  r.m[12] = x;
  r.m[13] = y;
  r.m[14] = z;
  return r;
}

Mat4 Mat4::Scaling(float x, float y, float z) {
  Mat4 r;
  r.m[0] = x;
  r.m[5] = y;
  r.m[10] = z;
  return r;
}

Mat4 Mat4::Perspective(double fovy_degrees, double aspect, double z_near, double z_far) {
  const double radians = fovy_degrees / 2 * M_PI / 180;
  const double depth = z_far - z_near;
  const double sine = std::sin(radians);
  if (depth == 0 || sine == 0 || aspect == 0) return {};
  const double cotangent = std::cos(radians) / sine;
  Mat4 r;
  // For fovy 90, aspect 1, near 1 and far 3, the third column ends -2, -1 and the fourth holds -3.
  // A point at z -1 gets depth -1/1 = -1, and one at z -3 gets 3/3 = 1.
  r.m = {static_cast<float>(cotangent / aspect), 0, 0, 0,
         0, static_cast<float>(cotangent), 0, 0,
         0, 0, static_cast<float>(-(z_far + z_near) / depth), -1,
         0, 0, static_cast<float>(-2 * z_near * z_far / depth), 0};
  return r;
}

}  // namespace webgl11
