#pragma once
// The model sink that makes the real OpenGL calls: the loaders compile their display lists
// through it. Needs a current context.

#include "component/models/model_sink.h"

namespace vivovoz {

class GlModelSink final : public models::ModelSink {
 public:
  void BeginList(int list) override;
  void EndList() override;
  void Begin(models::Primitive primitive) override;
  void End() override;
  void Normal(float x, float y, float z) override;
  void TexCoord(float s, float t) override;
  void Vertex(float x, float y, float z) override;
};

}  // namespace vivovoz
