#pragma once
// Value types shared by the component, the programs and the tools.

namespace vivovoz {

/// A point or direction; also a camera position or a set of rotation angles (degrees).
struct TVertex {
  float X = 0, Y = 0, Z = 0;
};

/// An RGBA colour or a homogeneous position, handed to OpenGL as four floats.
struct TVector4 {
  float V[4] = {0, 0, 0, 0};
  const float* data() const { return V; }
};

/// Three corners in order.
struct TTriangle {
  TVertex Corners[3];
};

}  // namespace vivovoz
