/*
 * Packs each sink call into a RecordedCall and passes it to one callback, which in RecordingSink
 * appends it to a vector. Fields a call does not use hold their default values, so comparing two
 * recorded calls depends on their real arguments alone. Replaying leaves the stored calls in
 * place.
 */
#include "component/models/recording_sink.h"

namespace vivovoz::models {

namespace {

using Kind = RecordedCall::Kind;

RecordedCall ListCall(int list) {
  RecordedCall call{Kind::kBeginList};
  call.list = list;
  return call;
}

RecordedCall BeginCall(Primitive primitive) {
  RecordedCall call{Kind::kBegin};
  call.primitive = primitive;
  return call;
}

RecordedCall FloatsCall(Kind kind, float a, float b, float c) {
  RecordedCall call{kind};
  call.v[0] = a;
  call.v[1] = b;
  call.v[2] = c;
  return call;
}

}  // namespace

void CallbackSink::BeginList(int list) { on_call_(ListCall(list)); }
void CallbackSink::EndList() { on_call_(RecordedCall{Kind::kEndList}); }
void CallbackSink::Begin(Primitive primitive) { on_call_(BeginCall(primitive)); }
void CallbackSink::End() { on_call_(RecordedCall{Kind::kEnd}); }
void CallbackSink::Normal(float x, float y, float z) { on_call_(FloatsCall(Kind::kNormal, x, y, z)); }
void CallbackSink::TexCoord(float s, float t) { on_call_(FloatsCall(Kind::kTexCoord, s, t, 0)); }
void CallbackSink::Vertex(float x, float y, float z) { on_call_(FloatsCall(Kind::kVertex, x, y, z)); }

void RecordingSink::ReplayInto(ModelSink& sink) const {
  // `sink` must not be this recorder: appending to calls_ during the loop could invalidate its
  // iterators.
  for (const RecordedCall& call : calls_) Replay(call, sink);
}

}  // namespace vivovoz::models
