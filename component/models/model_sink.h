#pragma once
// Where the model parsers send the drawing calls they make. The GL sink (component) compiles
// them into a display list; the recording sink keeps them for tests and the `vivovoz` tool.
// A parser calls BeginList once, then Begin/End pairs with Normal, TexCoord and Vertex between,
// then EndList; after a failure it still ends the open primitive and list before the error
// leaves.

namespace vivovoz::models {

/// The primitives the loaders use, with OpenGL's values.
enum class Primitive : unsigned {
  kTriangles = 0x0004,  // GL_TRIANGLES
  kQuads = 0x0007,      // GL_QUADS
  kPolygon = 0x0009,    // GL_POLYGON
};

class ModelSink {
 public:
  virtual ~ModelSink() = default;
  /// glNewList(list, GL_COMPILE).
  virtual void BeginList(int list) = 0;
  /// glEndList.
  virtual void EndList() = 0;
  /// glBegin(primitive).
  virtual void Begin(Primitive primitive) = 0;
  /// glEnd.
  virtual void End() = 0;
  /// glNormal3f.
  virtual void Normal(float x, float y, float z) = 0;
  /// glTexCoord2f.
  virtual void TexCoord(float s, float t) = 0;
  /// glVertex3f.
  virtual void Vertex(float x, float y, float z) = 0;
};

/// Drops every call: parsing only (loading without a context, benchmarks, fuzzing).
class NullSink final : public ModelSink {
 public:
  void BeginList(int) override {}
  void EndList() override {}
  void Begin(Primitive) override {}
  void End() override {}
  void Normal(float, float, float) override {}
  void TexCoord(float, float) override {}
  void Vertex(float, float, float) override {}
};

}  // namespace vivovoz::models
