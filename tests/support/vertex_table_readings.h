#pragma once
// Two readings of a .geo vertex table for checking the bulk readers: the reference, one record
// at a time through a text reader, as the parser reads a table without runs (three number tokens
// sought across line ends, then the rest of the line); and runs split between two threads, read
// or checked, taken in turns as the parser takes them.

#include <string>
#include <string_view>
#include <vector>

#include "component/models/number_tokens.h"
#include "component/models/vertex_run.h"
#include "component/vivovoz_types.h"
#include "platform/text_file_reader.h"

namespace vivovoz::testing {

/// Reads records from the start of `text` into `table` (third coordinate negated), counted as
/// a models::VertexRun. Stops at `limit` records, before a record that `text` ends inside, or at
/// a bad number (`error`, with its line counted from the first line of `text`).
inline models::VertexRun ReadVertexRecordsOneByOne(std::string_view text, std::size_t limit,
                                                   std::vector<TVertex>& table) {
  models::VertexRun run;
  auto reader = platform::TextFileReader::FromMemory(text, "t.geo");
  while (run.records < limit) {
    float xyz[3];
    for (float& coordinate : xyz) {
      const std::string_view token = reader.ReadToken();
      if (token.empty()) return run;
      if (const models::NumberStatus status = models::ParseReal(token, coordinate); status != models::NumberStatus::kOk) {
        run.error = models::VertexRunError{models::NumberErrorText(status), reader.Line()};
        return run;
      }
    }
    reader.SkipLine();
    table.push_back({xyz[0], xyz[1], -xyz[2]});
    ++run.records;
    run.bytes = text.size() - reader.RemainingBytesBound();
    run.line_ends = reader.Line() - 1;
  }
  return run;
}

/// Reads `text` into `table` as the parser does, in runs on two threads from where the last run
/// ended, and one record alone where a run reads none (its first record ends past the middle);
/// with `table` null, checks it so, appending to `*checked_copies` the bytes of the records each
/// two-thread check found, from the copy it made. Counted as one models::VertexRun from the start
/// of `text`.
inline models::VertexRun ReadInTwoThreadRuns(std::string_view text, std::size_t limit, std::vector<TVertex>* table,
                                             std::string* checked_copies = nullptr) {
  models::VertexRun total;
  while (total.records < limit) {
    const std::string_view rest = text.substr(total.bytes);
    const std::size_t wanted = limit - total.records;
    std::string copy(rest.size(), '\0');
    models::VertexRun part = table ? models::ReadVertexRunOnTwoThreads(rest, wanted, *table)
                                   : models::CheckVertexRunOnTwoThreads(rest, wanted, copy.data());
    if (!table && checked_copies) checked_copies->append(copy, 0, part.bytes);
    if (part.bytes == 0 && !part.error) {
      part = table ? models::ReadVertexRun(rest, 1, *table) : models::CheckVertexRun(rest, 1);
      if (!table && checked_copies) checked_copies->append(rest.substr(0, part.bytes));
    }
    total.records += part.records;
    if (part.error) total.error = models::VertexRunError{part.error->message, total.line_ends + part.error->line};
    total.bytes += part.bytes;
    total.line_ends += part.line_ends;
    if (part.error || part.bytes == 0) break;
  }
  return total;
}

}  // namespace vivovoz::testing
