#include "component/models/vertex_run.h"

#include <exception>
#include <system_error>
#include <thread>

#include "component/models/number_tokens.h"
#include "platform/text_file_reader.h"

namespace vivovoz::models {

namespace {

// The bytes read so far by a reader over memory.
std::size_t Consumed(const platform::TextFileReader& reader, std::string_view bytes) {
  return bytes.size() - reader.RemainingBytesBound();
}

}  // namespace

VertexRun ReadVertexRun(std::string_view bytes, std::size_t limit, std::vector<TVertex>& table) {
  VertexRun run;
  auto reader = platform::TextFileReader::FromMemory(bytes, std::string());
  while (run.records < limit) {
    float xyz[3];
    for (float& coordinate : xyz) {
      const std::string_view token = reader.ReadToken();
      // The bytes end before the record does: it is left for the caller to read.
      if (token.empty()) return run;
      const NumberStatus status = ParseReal(token, coordinate);
      if (status != NumberStatus::kOk) {
        run.error = VertexRunError{NumberErrorText(status), reader.Line()};
        return run;
      }
    }
    reader.SkipLine();
    table.push_back({xyz[0], xyz[1], -xyz[2]});
    ++run.records;
    run.bytes = Consumed(reader, bytes);
    run.line_ends = reader.Line() - 1;
  }
  return run;
}

VertexRun ReadVertexRunOnTwoThreads(std::string_view bytes, std::size_t limit, std::vector<TVertex>& table) {
  std::size_t middle_line_end = bytes.find_first_of("\r\n", bytes.size() / 2);
  if (middle_line_end != std::string_view::npos && bytes[middle_line_end] == '\r' &&
      middle_line_end + 1 < bytes.size() && bytes[middle_line_end + 1] == '\n')
    ++middle_line_end;  // a CR LF stays whole
  if (middle_line_end == std::string_view::npos || middle_line_end + 1 == bytes.size())
    return ReadVertexRun(bytes, limit, table);
  const std::string_view first_half = bytes.substr(0, middle_line_end + 1);
  const std::string_view second_half = bytes.substr(middle_line_end + 1);

  VertexRun second;
  std::vector<TVertex> second_table;
  std::exception_ptr second_failure;  // out of memory, the only thing reading can throw
  std::thread helper;
  try {
    helper = std::thread([&] {
      try {
        second = ReadVertexRun(second_half, limit, second_table);
      } catch (...) {
        second_failure = std::current_exception();
      }
    });
  } catch (const std::system_error&) {
    return ReadVertexRun(bytes, limit, table);
  }
  VertexRun run;
  try {
    run = ReadVertexRun(first_half, limit, table);
  } catch (...) {
    helper.join();
    throw;
  }
  helper.join();
  if (second_failure) std::rethrow_exception(second_failure);
  if (run.error || run.records == limit) return run;

  // What the first half left must be blanks and line ends only; reading on from there, a
  // reader would pass over them to the second half's first token.
  auto rest = platform::TextFileReader::FromMemory(first_half.substr(run.bytes), std::string());
  if (!rest.ReadToken().empty()) return run;
  const int first_half_line_ends = run.line_ends + rest.Line() - 1;
  // The second half read past the last record wanted (the bytes after a table are face lines):
  // read up to that record again, so that neither a record nor an error beyond it counts.
  const std::size_t still_wanted = limit - run.records;
  if (second.records + (second.error ? 1 : 0) > still_wanted) {
    second_table.clear();
    second = ReadVertexRun(second_half, still_wanted, second_table);
  }

  if (second.records > 0) {
    table.insert(table.end(), second_table.begin(), second_table.end());
    run.records += second.records;
    run.bytes = first_half.size() + second.bytes;
    run.line_ends = first_half_line_ends + second.line_ends;
  }
  if (second.error) run.error = VertexRunError{second.error->message, first_half_line_ends + second.error->line};
  return run;
}

}  // namespace vivovoz::models
