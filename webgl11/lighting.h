#pragma once
// Fixed-function lighting of one vertex, as OpenGL 1.1 computes it with one light, a front
// material, the default light model (global ambient 0.2, infinite viewer, one-sided) and no
// attenuation or spot cone.

#include "webgl11/matrix.h"

namespace webgl11 {

struct Material {
  Vec4 ambient{0.2f, 0.2f, 0.2f, 1};
  Vec4 diffuse{0.8f, 0.8f, 0.8f, 1};
  Vec4 specular{0, 0, 0, 1};
  Vec4 emission{0, 0, 0, 1};
  float shininess = 0;
};

struct Light {
  bool enabled = false;
  Vec4 ambient{0, 0, 0, 1};
  Vec4 diffuse{1, 1, 1, 1};   // light 0's defaults
  Vec4 specular{1, 1, 1, 1};
  Vec4 eye_position{0, 0, 1, 0};  // already in eye coordinates (w 0: a direction)
};

/// The colour of a vertex at eye position `eye` (w 1) with eye normal `normal` (used as given,
/// not renormalised, as OpenGL does without GL_NORMALIZE): emission, material ambient times the
/// global ambient, and the light's ambient, diffuse and specular terms; clamped to [0, 1];
/// alpha from the diffuse material.
Vec4 LightVertex(const Vec4& eye, const std::array<float, 3>& normal, const Material& material,
                 const Light& light);

}  // namespace webgl11
