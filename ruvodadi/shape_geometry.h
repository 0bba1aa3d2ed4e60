#pragma once
// What the shape functions share: a small vector type, the size check, and the scope that
// keeps the caller's current normal, colour and texture coordinate.

#include <GL/gl.h>

#include <cmath>

namespace ruvodadi {

struct Vec3 {
  double x = 0, y = 0, z = 0;
};

inline Vec3 operator+(const Vec3& a, const Vec3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(double k, const Vec3& a) { return {k * a.x, k * a.y, k * a.z}; }
inline double Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(const Vec3& a, const Vec3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline Vec3 Normalized(const Vec3& a) { return (1.0 / std::sqrt(Dot(a, a))) * a; }

inline constexpr double kPi = 3.14159265358979323846;

/// True for a size a shape can be drawn with: finite and above zero.
inline bool IsDrawableSize(double value) { return std::isfinite(value) && value > 0; }

/// For the life of one shape call: saves the current normal, colour and texture coordinate
/// (which the shape's own glNormal and glTexCoord calls change) and restores them at the end.
class KeepCurrentAttributes {
 public:
  KeepCurrentAttributes() { glPushAttrib(GL_CURRENT_BIT); }
  ~KeepCurrentAttributes() { glPopAttrib(); }
  KeepCurrentAttributes(const KeepCurrentAttributes&) = delete;
  KeepCurrentAttributes& operator=(const KeepCurrentAttributes&) = delete;
};

/// One corner inside glBegin/glEnd: texture coordinate, normal, position.
inline void EmitCorner(double s, double t, const Vec3& normal, const Vec3& position) {
  glTexCoord2d(s, t);
  glNormal3d(normal.x, normal.y, normal.z);
  glVertex3d(position.x, position.y, position.z);
}

}  // namespace ruvodadi
