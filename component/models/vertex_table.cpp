/*
 * Keeps vertex records in table order across two stores: converted_ holds the finished front part,
 * and waiting_ from next_waiting_ on holds what follows it. Converting moves that boundary forward
 * one waiting item at a time, while size_ counts both sides. Once nothing waits, appends and bulk
 * reads go straight to converted_ again.
 */
#include "component/models/vertex_table.h"

#include <algorithm>
#include <cassert>

namespace vivovoz::models {

void VertexTable::Append(const TVertex& vertex) {
  // A record appended behind a waiting run must wait too, or it would land ahead of that run's
  // records.
  if (next_waiting_ < waiting_.size()) {
    waiting_.push_back({nullptr, 0, 1, vertex});
    Count(1);
  } else {
    converted_.push_back(vertex);
    ++size_;
  }
}

void VertexTable::Count(std::size_t waiting_records) {
  size_ += waiting_records;
  // Doubling keeps repeated small counts cheap: with capacity 100 and size_ at 101, this reserves
  // 200.
  if (converted_.capacity() < size_) converted_.reserve(std::max(size_, 2 * converted_.capacity()));
}

VertexRun VertexTable::ReadRun(std::string_view bytes, std::size_t limit, bool two_threads) {
  assert(next_waiting_ == waiting_.size());
  const VertexRun run = two_threads ? ReadVertexRunOnTwoThreads(bytes, limit, converted_)
                                    : ReadVertexRun(bytes, limit, converted_);
  size_ = converted_.size();
  return run;
}

VertexRun VertexTable::CheckRun(std::string_view bytes, std::size_t limit, bool two_threads) {
  // Default-initialised: the copy's pages are first touched by the threads that fill them.
  std::unique_ptr<char[]> copy(new char[bytes.size()]);
  VertexRun run;
  if (two_threads) {
    run = CheckVertexRunOnTwoThreads(bytes, limit, copy.get());
  } else {
    run = CheckVertexRun(bytes, limit);
    // CheckVertexRun makes no copy, so the checked bytes are copied here.
    std::copy_n(bytes.data(), run.bytes, copy.get());
  }
  if (run.records > 0 && !run.error) {
    waiting_.push_back({std::move(copy), run.bytes, run.records, {}});
    Count(run.records);
  }
  return run;
}

void VertexTable::ConvertNextWaiting() {
  Waiting& waiting = waiting_[next_waiting_++];
  if (!waiting.bytes) {
    converted_.push_back(waiting.single);
    return;
  }
  [[maybe_unused]] const VertexRun run =
      ReadVertexRun(std::string_view(waiting.bytes.get(), waiting.byte_count), waiting.records, converted_);
  assert(run.records == waiting.records && !run.error);
  waiting.bytes.reset();
}

}  // namespace vivovoz::models
