#pragma once
// One drawing call as the model parsers make it, and its text as `vivovoz dump` prints it.

#include <string>
#include <vector>

#include "component/models/model_sink.h"

namespace vivovoz::models {

struct RecordedCall {
  enum class Kind { kBeginList, kEndList, kBegin, kEnd, kNormal, kTexCoord, kVertex };
  Kind kind = Kind::kEnd;
  int list = 0;                                 // kBeginList
  Primitive primitive = Primitive::kTriangles;  // kBegin
  float v[3] = {0, 0, 0};                       // kNormal x y z, kTexCoord s t, kVertex x y z

  friend bool operator==(const RecordedCall&, const RecordedCall&) = default;
};

/// The call as one line: the GL function name, then its arguments separated by single blanks,
/// enums by name and floats in the shortest text that reads back as the same float ("-0" for
/// negative zero): "glNewList 1 GL_COMPILE", "glBegin GL_QUADS", "glVertex3f 1 1 -0".
std::string CallText(const RecordedCall& call);

/// CallText of each call, in order.
std::vector<std::string> CallTexts(const std::vector<RecordedCall>& calls);

/// Sends `call` to `sink` as the matching sink call.
void Replay(const RecordedCall& call, ModelSink& sink);

}  // namespace vivovoz::models
