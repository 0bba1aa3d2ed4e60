/*
 * Works out the lit colour of one vertex on the CPU, with the same terms as lit() in
 * webgl_backend.cpp's vertex shader. The two agree only while a change to one is also made in the
 * other.
 */
#include "webgl11/lighting.h"

#include <algorithm>
#include <cmath>

namespace webgl11 {

namespace {

constexpr float kGlobalAmbient = 0.2f;

std::array<float, 3> Normalised(std::array<float, 3> v) {
  const float length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  // A zero vector stays zero, so a light placed exactly at the vertex gives no diffuse term
  // instead of NaN.
  if (length == 0) return v;
  for (float& c : v) c /= length;
  return v;
}

float Dot(const std::array<float, 3>& a, const std::array<float, 3>& b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

}  // namespace

Vec4 LightVertex(const Vec4& eye, const std::array<float, 3>& normal, const Material& material,
                 const Light& light) {
  // With the default material and light, and a normal pointing at the light, each channel is 0.2 *
  // 0.2 + 0.8 = 0.84.
  std::array<float, 3> colour{};
  for (int i = 0; i < 3; ++i) colour[i] = material.emission[i] + material.ambient[i] * kGlobalAmbient;
  if (light.enabled) {
    const Vec4& p = light.eye_position;
    // Direction from the vertex to the light: the position itself for a directional light.
    const std::array<float, 3> to_light =
        p[3] == 0 ? Normalised({p[0], p[1], p[2]})
                  : Normalised({p[0] / p[3] - eye[0], p[1] / p[3] - eye[1], p[2] / p[3] - eye[2]});
    const float n_dot_l = std::max(Dot(normal, to_light), 0.0f);
    float specular = 0;
    // Without this test a shininess of 0 would light surfaces facing away, because pow(0, 0) is 1.
    if (n_dot_l > 0) {
      // Infinite viewer: the half vector between the light and +Z.
      const std::array<float, 3> half = Normalised({to_light[0], to_light[1], to_light[2] + 1});
      const float n_dot_h = std::max(Dot(normal, half), 0.0f);
      specular = std::pow(n_dot_h, material.shininess);
    }
    for (int i = 0; i < 3; ++i)
      colour[i] += light.ambient[i] * material.ambient[i] + n_dot_l * light.diffuse[i] * material.diffuse[i] +
                   specular * light.specular[i] * material.specular[i];
  }
  return {std::clamp(colour[0], 0.0f, 1.0f), std::clamp(colour[1], 0.0f, 1.0f), std::clamp(colour[2], 0.0f, 1.0f),
          std::clamp(material.diffuse[3], 0.0f, 1.0f)};
}

}  // namespace webgl11
