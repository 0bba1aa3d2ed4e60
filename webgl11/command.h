#pragma once
// One OpenGL call as the layer executes it or records it into a display list: which call, up to
// two enum or integer arguments and up to four float arguments. Two commands exist only in
// lists: MultMatrix names its matrix by index (e0) in a table the context keeps, and Geometry
// draws e1 vertices from vertex e0 of the list's stored triangles.

#include <cstdint>

namespace webgl11 {

enum class Op : uint8_t {
  Begin, End, Vertex, Normal, TexCoord, CallList,
  MatrixMode, LoadIdentity, MultMatrix, Rotate, Translate, Scale, Viewport,
  Enable, Disable, ShadeModel, PolygonMode, CullFace, FrontFace, PushAttrib, PopAttrib,
  Light, Material, TexEnv, TexParameter, TexGenMode, TexGenPlane, BindTexture, ClearColor, Clear,
  Geometry,
};

struct Command {
  Op op;
  uint32_t e0 = 0, e1 = 0;
  float f[4] = {0, 0, 0, 0};
};

}  // namespace webgl11
