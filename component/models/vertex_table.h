#pragma once
// The vertex table of a .geo parse. Records come in converted (one at a time, or in runs read in
// bulk) or only checked: a checked run keeps a copy of its bytes and is converted when a face
// first needs one of its records, so that a parse beside a compile reaches its faces sooner. The
// table grows in its own order as waiting runs are converted, touching no entry before then.

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "component/models/vertex_run.h"
#include "component/vivovoz_types.h"

namespace vivovoz::models {

class VertexTable {
 public:
  /// Allocates room for `records` entries, touching none of it.
  void Reserve(std::size_t records) { converted_.reserve(records); }

  /// The records held, converted or waiting.
  std::size_t Size() const { return size_; }

  /// Appends one converted record.
  void Append(const TVertex& vertex);

  /// Reads the records at the start of `bytes` into the table, as ReadVertexRun does (as
  /// ReadVertexRunOnTwoThreads with `two_threads`). Only while no checked run waits.
  VertexRun ReadRun(std::string_view bytes, std::size_t limit, bool two_threads);

  /// Checks the records at the start of `bytes`, as CheckVertexRun does (as
  /// CheckVertexRunOnTwoThreads with `two_threads`), and keeps a copy of their bytes. They count
  /// in Size() at once and are converted when At() first reaches them. A run that ends in an
  /// error adds nothing.
  VertexRun CheckRun(std::string_view bytes, std::size_t limit, bool two_threads);

  /// Entry `index` (below Size()), converting the waiting records up to it first. The entry
  /// stays where it is while later ones are converted: there is always room for every record.
  const TVertex& At(std::size_t index) {
    while (index >= converted_.size()) ConvertNextWaiting();
    return converted_[index];
  }

 private:
  // Records not yet in converted_, in table order: a checked run and a copy of its bytes, or
  // (no bytes) one record appended while checked runs waited before it.
  struct Waiting {
    std::unique_ptr<char[]> bytes;
    std::size_t byte_count;
    std::size_t records;
    TVertex single;
  };
  // Counts records that wait, making room for them among the converted ones.
  void Count(std::size_t waiting_records);
  void ConvertNextWaiting();

  std::vector<TVertex> converted_;
  std::vector<Waiting> waiting_;
  std::size_t next_waiting_ = 0;
  std::size_t size_ = 0;
};

}  // namespace vivovoz::models
