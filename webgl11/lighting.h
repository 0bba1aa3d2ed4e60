#pragma once
// The lighting state of fixed-function OpenGL 1.1 that the layer keeps: one light and the front
// material. The device lights each vertex with it (webgl_backend.cpp's vertex shader) as OpenGL
// does: emission, material ambient times the global ambient 0.2, and the light's ambient,
// diffuse and specular terms (infinite viewer, one-sided, no attenuation or spot cone), the eye
// normal used as given (no renormalising), clamped to [0, 1], alpha from the diffuse material.

#include "webgl11/matrix.h"

namespace webgl11 {

struct Material {
  Vec4 ambient{0.2f, 0.2f, 0.2f, 1};
  Vec4 diffuse{0.8f, 0.8f, 0.8f, 1};
  Vec4 specular{0, 0, 0, 1};
  Vec4 emission{0, 0, 0, 1};
  float shininess = 0;
  bool operator==(const Material&) const = default;
};

struct Light {
  bool enabled = false;
  Vec4 ambient{0, 0, 0, 1};
  Vec4 diffuse{1, 1, 1, 1};  // light 0's defaults
  Vec4 specular{1, 1, 1, 1};
  Vec4 eye_position{0, 0, 1, 0};  // already in eye coordinates (w 0: a direction)
  bool operator==(const Light&) const = default;
};

}  // namespace webgl11
