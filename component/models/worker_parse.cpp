#include "component/models/worker_parse.h"

#include <bit>
#include <exception>
#include <system_error>
#include <thread>

#include "component/models/call_block_queue.h"

namespace vivovoz::models {

namespace {

using Kind = PackedCall::Kind;

// Thrown into the parser by its sink once the replaying side has stopped reading.
struct ParseCancelled {};

// The parser's sink on the worker thread: appends each call to the current block and publishes
// the block when it is full.
class BlockWriterSink final : public ModelSink {
 public:
  explicit BlockWriterSink(CallBlockQueue& queue) : queue_(queue) {}

  void BeginList(int list) override { Put(Kind::kBeginList, std::bit_cast<float>(list)); }
  void EndList() override { Put(Kind::kEndList); }
  void Begin(Primitive primitive) override {
    Put(Kind::kBegin, std::bit_cast<float>(static_cast<unsigned>(primitive)));
  }
  void End() override { Put(Kind::kEnd); }
  void Normal(float x, float y, float z) override { Put(Kind::kNormal, x, y, z); }
  void TexCoord(float s, float t) override { Put(Kind::kTexCoord, s, t); }
  void Vertex(float x, float y, float z) override { Put(Kind::kVertex, x, y, z); }

  /// Ends the stream with `end` (kDone or kFail) and publishes what is left. Never throws; does
  /// nothing once the reader has cancelled.
  void Finish(Kind end) {
    if (!block_ && !cancelled_) block_ = queue_.WaitForFreeBlock();
    if (!block_) return;
    block_->calls[block_->count++] = {end, {0, 0, 0}};
    queue_.Publish();
    block_ = nullptr;
  }

 private:
  void Put(Kind kind, float a0 = 0, float a1 = 0, float a2 = 0) {
    if (!block_) {
      // Once cancelled, the calls the parser makes while it unwinds are dropped.
      if (cancelled_) return;
      block_ = queue_.WaitForFreeBlock();
      if (!block_) {
        cancelled_ = true;
        throw ParseCancelled();
      }
    }
    block_->calls[block_->count++] = {kind, {a0, a1, a2}};
    if (block_->count == CallBlock::kCapacity) {
      queue_.Publish();
      block_ = nullptr;
    }
  }

  CallBlockQueue& queue_;
  CallBlock* block_ = nullptr;
  bool cancelled_ = false;
};

// Replays published blocks into `sink` until the end of the stream; at a kFail record rethrows
// `parse_error`.
void ReplayStream(CallBlockQueue& queue, ModelSink& sink, const std::exception_ptr& parse_error) {
  for (;;) {
    const CallBlock& block = queue.WaitForPublishedBlock();
    for (std::size_t i = 0; i < block.count; ++i) {
      const PackedCall& call = block.calls[i];
      switch (call.kind) {
        case Kind::kBeginList:
          sink.BeginList(std::bit_cast<int>(call.a[0]));
          break;
        case Kind::kEndList:
          sink.EndList();
          break;
        case Kind::kBegin:
          sink.Begin(static_cast<Primitive>(std::bit_cast<unsigned>(call.a[0])));
          break;
        case Kind::kEnd:
          sink.End();
          break;
        case Kind::kNormal:
          sink.Normal(call.a[0], call.a[1], call.a[2]);
          break;
        case Kind::kTexCoord:
          sink.TexCoord(call.a[0], call.a[1]);
          break;
        case Kind::kVertex:
          sink.Vertex(call.a[0], call.a[1], call.a[2]);
          break;
        case Kind::kDone:
          queue.Free();
          return;
        case Kind::kFail:
          std::rethrow_exception(parse_error);
      }
    }
    queue.Free();
  }
}

}  // namespace

void ParseOnWorker(const std::function<void(ModelSink&)>& parse, ModelSink& sink) {
  CallBlockQueue queue;
  std::exception_ptr parse_error;  // written before the kFail record is published
  std::thread worker;
  try {
    worker = std::thread([&] {
      BlockWriterSink writer(queue);
      try {
        parse(writer);
        writer.Finish(Kind::kDone);
      } catch (const ParseCancelled&) {
        // The replaying side has stopped and raises its own error.
      } catch (...) {
        parse_error = std::current_exception();
        writer.Finish(Kind::kFail);
      }
    });
  } catch (const std::system_error&) {
    parse(sink);
    return;
  }
  try {
    ReplayStream(queue, sink, parse_error);
  } catch (...) {
    queue.Cancel();
    worker.join();
    throw;
  }
  worker.join();
}

}  // namespace vivovoz::models
