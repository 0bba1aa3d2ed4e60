#pragma once
// A compact stream of sink calls, handed from a parsing thread to the thread that owns the real
// sink in fixed-size blocks. A fixed ring of blocks circulates between the two: the writer fills
// the next free block and publishes it, the reader replays published blocks in order and frees
// them. Nothing is allocated per call or per block once the queue exists.

#include <array>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>

#include "component/models/model_sink.h"

namespace vivovoz::models {

/// One sink call in 16 bytes. BeginList keeps its list number and Begin its primitive in a[0]
/// (bit for bit); kDone and kFail end the stream, normally or with the writer's error.
struct PackedCall {
  enum class Kind : uint32_t {
    kBeginList, kEndList, kBegin, kEnd, kNormal, kTexCoord, kVertex, kDone, kFail
  };
  Kind kind;
  float a[3];
};
static_assert(sizeof(PackedCall) == 16);

struct CallBlock {
  static constexpr std::size_t kCapacity = 2048;  // 32 KiB of calls
  std::array<PackedCall, kCapacity> calls;
  std::size_t count;  // set when the writer takes the block
};

class CallBlockQueue {
 public:
  // 8 MiB in all. A writer that found the ring full is woken when half of it is free again, and
  // the reader then still has some 20 ms of compiling queued (for the benchmark's model on a
  // two-core machine): enough to cover a wake-up that a busy host delays by several
  // milliseconds. With a quarter of the room the compile was seen waiting up to 8 ms a load.
  static constexpr std::size_t kBlocks = 256;

  // The blocks are left uninitialised (default-initialised, as make_unique_for_overwrite does,
  // which the browser build's library lacks): a block's pages are touched only once it is used,
  // so a small model costs only the blocks it fills.
  CallBlockQueue() : blocks_(new CallBlock[kBlocks]) {}

  // Writer side (one thread).

  /// The block to fill next, empty; waits while every block is published and not yet freed.
  /// Null once the reader has cancelled.
  CallBlock* WaitForFreeBlock();
  /// Hands the block returned by WaitForFreeBlock to the reader.
  void Publish();

  // Reader side (one thread).

  /// The oldest published block; waits until there is one.
  const CallBlock& WaitForPublishedBlock();
  /// Gives the block returned by WaitForPublishedBlock back to the writer.
  void Free();
  /// The reader stops reading: a waiting or later WaitForFreeBlock returns null.
  void Cancel();

 private:
  std::unique_ptr<CallBlock[]> blocks_;
  std::mutex mutex_;
  std::condition_variable block_freed_;
  std::condition_variable block_published_;
  // Blocks ever published and ever freed; block i lives in blocks_[i % kBlocks].
  std::size_t published_ = 0;
  std::size_t freed_ = 0;
  bool writer_waiting_ = false;
  bool reader_waiting_ = false;
  bool cancelled_ = false;
};

}  // namespace vivovoz::models
