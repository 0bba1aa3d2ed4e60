#pragma once
// A point or direction in the courtyard's model space: X to the right, Y up, Z towards the
// viewer at the start (who looks along -Z). One model unit is about 0.28 m.

#include <cmath>

namespace courtyard {

struct Vec3 {
  double x = 0, y = 0, z = 0;
};

inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(Vec3 a, double k) { return {a.x * k, a.y * k, a.z * k}; }
inline Vec3 operator*(double k, Vec3 a) { return a * k; }
inline double Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double Length(Vec3 a) { return std::sqrt(Dot(a, a)); }
/// `a` scaled to length 1; the zero vector stays zero.
inline Vec3 Normalized(Vec3 a) {
  const double length = Length(a);
  return length > 0 ? a * (1.0 / length) : a;
}
/// Point on the ground plane's XZ coordinates lifted to height y.
inline Vec3 AtHeight(double x, double y, double z) { return {x, y, z}; }

}  // namespace courtyard
