#include "component/models/vertex_run.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <thread>

#include "component/models/number_tokens.h"
#include "component/models/plain_record_line.h"
#include "platform/text_file_reader.h"

namespace vivovoz::models {

namespace {

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
// A byte the reader skips before a token: at or below the space code.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

// Reads `token` as a real into `*value`, or with `value` null only tells a real from a bad token.
NumberStatus TakeReal(std::string_view token, float* value) {
  float ignored;
  return ParseReal(token, value ? *value : ignored);
}

// Takes the token at `at` (which is no blank) and moves `at` past it: converted into `*value`, or
// with `value` null only checked, a plain decimal then with one look at each byte. False for a
// bad number. `bytes` must end with a line end, at which the scan stops.
bool TakeToken(std::string_view bytes, std::size_t& at, float* value) {
  if (!value) {
    const char* const end = PlainDecimalEnd(bytes.data() + at, bytes.data() + bytes.size());
    if (end && IsBlank(*end)) {  // the last byte is a line end, so `end` lies inside `bytes`
      at = static_cast<std::size_t>(end - bytes.data());
      return true;
    }
  }
  const std::size_t start = at;
  while (!IsBlank(bytes[at])) ++at;
  return TakeReal(bytes.substr(start, at - start), value) == NumberStatus::kOk;
}

// Reads the record at `pos` straight from the bytes when it lies on one line: three tokens
// with blanks (no line end) before and between them, each a number, then the rest of the line
// and its line end. On success moves `pos` past the line end. Returns false, leaving `pos`, for
// any other record (one over several lines, one with a bad number): the reader reads those.
// Reads as the reader would, and is several times faster than it for the common record.
// `bytes` must end with a line end, at which every scan below stops. With `xyz` null, checks.
bool ReadOneLineRecord(std::string_view bytes, std::size_t& pos, float* xyz) {
  if (pos >= bytes.size()) return false;
  std::size_t at = pos;
  for (int i = 0; i < 3; ++i) {
    while (IsBlank(bytes[at]) && !IsLineEnd(bytes[at])) ++at;
    if (IsLineEnd(bytes[at])) return false;
    if (!TakeToken(bytes, at, xyz ? xyz + i : nullptr)) return false;
  }
  while (!IsLineEnd(bytes[at])) ++at;
  if (bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n') ++at;
  pos = at + 1;
  return true;
}

// Reads the record at `run.bytes` as the parser does, through a reader over the rest of the
// bytes, and counts it in `run`. False when the bytes end before the record does, or at a bad
// number (then `run.error`). With `xyz` null, checks.
bool ReadRecordThroughReader(std::string_view bytes, VertexRun& run, float* xyz) {
  const std::string_view rest = bytes.substr(run.bytes);
  auto reader = platform::TextFileReader::FromMemory(rest, std::string());
  for (int i = 0; i < 3; ++i) {
    const std::string_view token = reader.ReadToken();
    if (token.empty()) return false;
    const NumberStatus status = TakeReal(token, xyz ? xyz + i : nullptr);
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

// ReadVertexRun into `table`, or CheckVertexRun when `table` is null.
VertexRun ScanVertexRun(std::string_view bytes, std::size_t limit, std::vector<TVertex>* table) {
  VertexRun run;
  const bool ends_with_line_end = !bytes.empty() && IsLineEnd(bytes.back());
  while (run.records < limit) {
    if (!table && ends_with_line_end) {
      // Checking only: the common record lines several at a time where they allow it.
      const std::size_t lines = SkipPlainRecordLines(bytes, run.bytes, limit - run.records);
      run.records += lines;
      run.line_ends += static_cast<int>(lines);
      if (lines > 0) continue;
    }
    float xyz[3];
    float* const values = table ? xyz : nullptr;
    if (ends_with_line_end && ReadOneLineRecord(bytes, run.bytes, values))
      ++run.line_ends;
    else if (!ReadRecordThroughReader(bytes, run, values))
      return run;
    if (table) table->push_back({xyz[0], xyz[1], -xyz[2]});
    ++run.records;
  }
  return run;
}

// ScanVertexRun, then with `copy` not null a copy of all of `bytes` there.
VertexRun ScanVertexRunAndCopy(std::string_view bytes, std::size_t limit, std::vector<TVertex>* table, char* copy) {
  const VertexRun run = ScanVertexRun(bytes, limit, table);
  if (copy) std::copy(bytes.begin(), bytes.end(), copy);
  return run;
}

// ReadVertexRunOnTwoThreads into `table`, or CheckVertexRunOnTwoThreads when `table` is null
// (copying `bytes` to `copy` when that is not null, each half on the thread that scans it).
VertexRun ScanVertexRunOnTwoThreads(std::string_view bytes, std::size_t limit, std::vector<TVertex>* table,
                                    char* copy) {
  std::size_t middle_line_end = bytes.find_first_of("\r\n", bytes.size() / 2);
  if (middle_line_end != std::string_view::npos && bytes[middle_line_end] == '\r' &&
      middle_line_end + 1 < bytes.size() && bytes[middle_line_end + 1] == '\n')
    ++middle_line_end;  // a CR LF stays whole
  if (middle_line_end == std::string_view::npos || middle_line_end + 1 == bytes.size())
    return ScanVertexRunAndCopy(bytes, limit, table, copy);
  const std::string_view first_half = bytes.substr(0, middle_line_end + 1);
  const std::string_view second_half = bytes.substr(middle_line_end + 1);

  VertexRun second;
  std::vector<TVertex> second_table;
  std::vector<TVertex>* const second_out = table ? &second_table : nullptr;
  // Never more records than the half can hold, nor than wanted.
  if (table) second_table.reserve(std::min(limit, second_half.size() / kShortestVertexRecord + 1));
  std::exception_ptr second_failure;  // out of memory, the only thing reading can throw
  std::thread helper;
  try {
    helper = std::thread([&] {
      try {
        second = ScanVertexRunAndCopy(second_half, limit, second_out, copy ? copy + first_half.size() : nullptr);
      } catch (...) {
        second_failure = std::current_exception();
      }
    });
  } catch (const std::system_error&) {
    return ScanVertexRunAndCopy(bytes, limit, table, copy);
  }
  VertexRun run;
  try {
    run = ScanVertexRunAndCopy(first_half, limit, table, copy);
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
    second = ScanVertexRun(second_half, still_wanted, second_out);
  }

  if (second.records > 0) {
    if (table) table->insert(table->end(), second_table.begin(), second_table.end());
    run.records += second.records;
    run.bytes = first_half.size() + second.bytes;
    run.line_ends = first_half_line_ends + second.line_ends;
  }
  if (second.error) run.error = VertexRunError{second.error->message, first_half_line_ends + second.error->line};
  return run;
}

}  // namespace

VertexRun ReadVertexRun(std::string_view bytes, std::size_t limit, std::vector<TVertex>& table) {
  return ScanVertexRun(bytes, limit, &table);
}

VertexRun CheckVertexRun(std::string_view bytes, std::size_t limit) { return ScanVertexRun(bytes, limit, nullptr); }

VertexRun ReadVertexRunOnTwoThreads(std::string_view bytes, std::size_t limit, std::vector<TVertex>& table) {
  return ScanVertexRunOnTwoThreads(bytes, limit, &table, nullptr);
}

VertexRun CheckVertexRunOnTwoThreads(std::string_view bytes, std::size_t limit, char* copy) {
  return ScanVertexRunOnTwoThreads(bytes, limit, nullptr, copy);
}

}  // namespace vivovoz::models
