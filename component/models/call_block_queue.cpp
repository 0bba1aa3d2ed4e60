#include "component/models/call_block_queue.h"

namespace vivovoz::models {

// A writer that found the ring full sleeps until half of it is free again, so that a fast writer
// wakes once per kBlocks / 2 blocks rather than once per block.

CallBlock* CallBlockQueue::WaitForFreeBlock() {
  std::unique_lock lock(mutex_);
  if (published_ - freed_ == kBlocks) {
    writer_waiting_ = true;
    block_freed_.wait(lock, [this] { return cancelled_ || published_ - freed_ <= kBlocks / 2; });
    writer_waiting_ = false;
  }
  if (cancelled_) return nullptr;
  CallBlock* block = &blocks_[published_ % kBlocks];
  block->count = 0;
  return block;
}

void CallBlockQueue::Publish() {
  std::lock_guard lock(mutex_);
  ++published_;
  if (reader_waiting_) block_published_.notify_one();
}

const CallBlock& CallBlockQueue::WaitForPublishedBlock() {
  std::unique_lock lock(mutex_);
  if (freed_ == published_) {
    reader_waiting_ = true;
    block_published_.wait(lock, [this] { return freed_ != published_; });
    reader_waiting_ = false;
  }
  return blocks_[freed_ % kBlocks];
}

void CallBlockQueue::Free() {
  std::lock_guard lock(mutex_);
  ++freed_;
  if (writer_waiting_ && published_ - freed_ <= kBlocks / 2) block_freed_.notify_one();
}

void CallBlockQueue::Cancel() {
  std::lock_guard lock(mutex_);
  cancelled_ = true;
  block_freed_.notify_one();
}

}  // namespace vivovoz::models
