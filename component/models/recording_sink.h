#pragma once
// Sinks that keep or print the calls instead of drawing them: for tests, the `vivovoz` tool and
// benchmarks.

#include <functional>
#include <vector>

#include "component/models/model_sink.h"
#include "component/models/recorded_call.h"

namespace vivovoz::models {

/// Hands each call, as a RecordedCall, to a function as it arrives.
class CallbackSink : public ModelSink {
 public:
  /// `on_call` is called once per sink call, in order; it must not be empty.
  explicit CallbackSink(std::function<void(const RecordedCall&)> on_call)
      : on_call_(std::move(on_call)) {}

  void BeginList(int list) override;
  void EndList() override;
  void Begin(Primitive primitive) override;
  void End() override;
  void Normal(float x, float y, float z) override;
  void TexCoord(float s, float t) override;
  void Vertex(float x, float y, float z) override;

 private:
  std::function<void(const RecordedCall&)> on_call_;
};

/// Keeps every call, in order.
class RecordingSink final : public CallbackSink {
 public:
  RecordingSink() : CallbackSink([this](const RecordedCall& call) { calls_.push_back(call); }) {}
  // The callback holds `this`: a copy would record into the original.
  RecordingSink(const RecordingSink&) = delete;
  RecordingSink& operator=(const RecordingSink&) = delete;

  const std::vector<RecordedCall>& Calls() const { return calls_; }

  /// Sends the recorded calls, in order, to `sink`.
  void ReplayInto(ModelSink& sink) const;

 private:
  std::vector<RecordedCall> calls_;
};

}  // namespace vivovoz::models
