#pragma once
// 4x4 matrices as OpenGL keeps them: column-major, applied to column vectors, with the
// operations the fixed-function matrix calls multiply in on the right.

#include <array>

namespace webgl11 {

using Vec4 = std::array<float, 4>;

struct Mat4 {
  std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};  // column-major
  bool operator==(const Mat4&) const = default;

  /// The product this * other (other applied first).
  Mat4 operator*(const Mat4& other) const;
  /// This matrix applied to the column vector v.
  Vec4 Apply(const Vec4& v) const;
  /// The upper 3x3 of the inverse transpose, row-major, which turns object normals into eye
  /// normals as OpenGL does (no renormalisation). A singular matrix gives zeros.
  std::array<float, 9> NormalMatrix() const;

  static Mat4 Identity() { return {}; }
  /// glRotatef: angle in degrees about the axis (x, y, z), normalised; a zero axis rotates
  /// nothing.
  static Mat4 Rotation(float angle_degrees, float x, float y, float z);
  static Mat4 Translation(float x, float y, float z);
  static Mat4 Scaling(float x, float y, float z);
  /// gluPerspective; a degenerate frustum (zero depth, aspect or sine) gives the identity,
  /// which is what GLU leaves on the stack then (it returns without multiplying).
  static Mat4 Perspective(double fovy_degrees, double aspect, double z_near, double z_far);
};

}  // namespace webgl11
