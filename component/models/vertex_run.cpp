#include "component/models/vertex_run.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <thread>

#include "component/models/number_tokens.h"
#include "platform/text_file_reader.h"

namespace vivovoz::models {

namespace {

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
// A byte the reader skips before a token: at or below the space code.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

// Reads the record at `pos` straight from the bytes when it lies on one line: three tokens
// with blanks (no line end) before and between them, each a number, then the rest of the line
// and its line end. On success moves `pos` past the line end. Returns false, leaving `pos`, for
// any other record (one over several lines, one with a bad number): the reader reads those.
// Reads as the reader would, and is several times faster than it for the common record.
// `bytes` must end with a line end, at which every scan below stops.
bool ReadOneLineRecord(std::string_view bytes, std::size_t& pos, float (&xyz)[3]) {
  if (pos >= bytes.size()) return false;
  std::size_t at = pos;
  for (float& coordinate : xyz) {
    while (IsBlank(bytes[at]) && !IsLineEnd(bytes[at])) ++at;
    if (IsLineEnd(bytes[at])) return false;
    const std::size_t start = at;
    while (!IsBlank(bytes[at])) ++at;
    if (ParseReal(bytes.substr(start, at - start), coordinate) != NumberStatus::kOk) return false;
  }
  while (!IsLineEnd(bytes[at])) ++at;
  if (bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n') ++at;
  pos = at + 1;
  return true;
}

// Reads the record at `run.bytes` as the parser does, through a reader over the rest of the
// bytes, and counts it in `run`. False when the bytes end before the record does, or at a bad
// number (then `run.error`).
bool ReadRecordThroughReader(std::string_view bytes, VertexRun& run, float (&xyz)[3]) {
  const std::string_view rest = bytes.substr(run.bytes);
  auto reader = platform::TextFileReader::FromMemory(rest, std::string());
  for (float& coordinate : xyz) {
    const std::string_view token = reader.ReadToken();
    if (token.empty()) return false;
    const NumberStatus status = ParseReal(token, coordinate);
    if (status != NumberStatus::kOk) {
      run.error = VertexRunError{NumberErrorText(status), run.line_ends + reader.Line()};
      return false;
    }
  }
  reader.SkipLine();
  run.bytes += rest.size() - reader.RemainingBytesBound();
  run.line_ends += reader.Line() - 1;
  return true;
}

}  // namespace

VertexRun ReadVertexRun(std::string_view bytes, std::size_t limit, std::vector<TVertex>& table) {
  VertexRun run;
  const bool ends_with_line_end = !bytes.empty() && IsLineEnd(bytes.back());
  while (run.records < limit) {
    float xyz[3];
    if (ends_with_line_end && ReadOneLineRecord(bytes, run.bytes, xyz))
      ++run.line_ends;
    else if (!ReadRecordThroughReader(bytes, run, xyz))
      return run;
    table.push_back({xyz[0], xyz[1], -xyz[2]});
    ++run.records;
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
  // Never more records than the half can hold, nor than wanted.
  second_table.reserve(std::min(limit, second_half.size() / kShortestVertexRecord + 1));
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
