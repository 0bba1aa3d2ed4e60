/*
 * Turns a stored drawing call into a line of text, or back into the sink call it stands for.
 * CallText and Replay both choose by the call's kind and read just the fields that kind uses. A
 * new kind needs a case in both: without one, CallText gives an empty string and Replay sends
 * nothing.
 */
#include "component/models/recorded_call.h"

#include <charconv>

namespace vivovoz::models {

namespace {

const char* PrimitiveName(Primitive primitive) {
  switch (primitive) {
    case Primitive::kTriangles:
      return "GL_TRIANGLES";
    case Primitive::kQuads:
      return "GL_QUADS";
    case Primitive::kPolygon:
      return "GL_POLYGON";
  }
  // Reached just for a value that matches no enumerator, such as one made by a cast.
  return "GL_INVALID_ENUM";
}

void AppendFloats(std::string& out, const float* values, int count) {
  for (int i = 0; i < count; ++i) {
    // The shortest text of a finite float has at most 9 significant digits, so with sign, point
    // and exponent it takes at most 15 characters.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, values[i]);
    out += ' ';
    // to_chars writes no terminating zero, so the end of the text comes from result.ptr.
    out.append(text, result.ptr);
  }
}

}  // namespace

std::string CallText(const RecordedCall& call) {
  using Kind = RecordedCall::Kind;
  std::string out;
  switch (call.kind) {
    case Kind::kBeginList:
      out = "glNewList " + std::to_string(call.list) + " GL_COMPILE";
      break;
    case Kind::kEndList:
      out = "glEndList";
      break;
    case Kind::kBegin:
      out = std::string("glBegin ") + PrimitiveName(call.primitive);
      break;
    case Kind::kEnd:
      out = "glEnd";
      break;
    case Kind::kNormal:
      out = "glNormal3f";
      AppendFloats(out, call.v, 3);
      break;
    case Kind::kTexCoord:
      out = "glTexCoord2f";
      // Two values, since v[2] has no meaning for this kind.
      AppendFloats(out, call.v, 2);
      break;
    case Kind::kVertex:
      out = "glVertex3f";
      AppendFloats(out, call.v, 3);
      break;
  }
  return out;
}

std::vector<std::string> CallTexts(const std::vector<RecordedCall>& calls) {
  std::vector<std::string> texts;
  texts.reserve(calls.size());
  for (const RecordedCall& call : calls) texts.push_back(CallText(call));
  return texts;
}

void Replay(const RecordedCall& call, ModelSink& sink) {
  using Kind = RecordedCall::Kind;
  switch (call.kind) {
    case Kind::kBeginList:
      return sink.BeginList(call.list);
    case Kind::kEndList:
      return sink.EndList();
    case Kind::kBegin:
      return sink.Begin(call.primitive);
    case Kind::kEnd:
      return sink.End();
    case Kind::kNormal:
      return sink.Normal(call.v[0], call.v[1], call.v[2]);
    case Kind::kTexCoord:
      return sink.TexCoord(call.v[0], call.v[1]);
    case Kind::kVertex:
      return sink.Vertex(call.v[0], call.v[1], call.v[2]);
  }
}

}  // namespace vivovoz::models
