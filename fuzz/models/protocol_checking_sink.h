#pragma once
// A sink that aborts when the parser breaks the call protocol: calls outside a list or a
// primitive, nested primitives, or (checked by ExpectClosed) a list or primitive left open
// after the parser returned or threw.

#include <cstdlib>

#include "component/models/model_sink.h"

namespace vivovoz::models {

class ProtocolCheckingSink final : public ModelSink {
 public:
  void BeginList(int) override { Require(!in_list_ && !lists_done_); in_list_ = true; }
  void EndList() override { Require(in_list_ && !in_primitive_); in_list_ = false; lists_done_ = true; }
  void Begin(Primitive) override { Require(in_list_ && !in_primitive_); in_primitive_ = true; }
  void End() override { Require(in_primitive_); in_primitive_ = false; }
  void Normal(float, float, float) override { Require(in_primitive_); }
  void TexCoord(float, float) override { Require(in_primitive_); }
  void Vertex(float, float, float) override { Require(in_primitive_); }

  /// Aborts unless every list and primitive begun has been ended.
  void ExpectClosed() const { Require(!in_list_ && !in_primitive_); }

 private:
  static void Require(bool condition) {
    if (!condition) std::abort();
  }
  bool in_list_ = false;
  bool in_primitive_ = false;
  bool lists_done_ = false;
};

}  // namespace vivovoz::models
