#pragma once
// A test fixture with a real OpenGL context on headless Mesa (EGL pbuffer, no X server).

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>

#include "platform/egl_surface.h"

namespace vivovoz::testing {

/// Column-major 4x4 matrix as glGetFloatv returns it.
using Matrix = std::array<float, 16>;

/// Reads GL_PROJECTION_MATRIX, GL_MODELVIEW_MATRIX or another matrix query.
inline Matrix ReadMatrix(GLenum which) {
  Matrix m{};
  glGetFloatv(which, m.data());
  return m;
}

/// Reads any four-float state (a colour, a light parameter, a plane).
inline std::array<float, 4> ReadFloat4(GLenum which) {
  std::array<float, 4> v{};
  glGetFloatv(which, v.data());
  return v;
}

/// Expects two matrices equal within a relative tolerance.
inline void ExpectMatrixNear(const Matrix& expected, const Matrix& actual, float tolerance = 1e-5f) {
  for (int i = 0; i < 16; ++i)
    EXPECT_NEAR(expected[static_cast<size_t>(i)], actual[static_cast<size_t>(i)],
                tolerance * (1 + std::abs(expected[static_cast<size_t>(i)])))
        << "element " << i;
}

}  // namespace vivovoz::testing
