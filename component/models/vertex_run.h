#pragma once
// Bulk reading of a .geo vertex table: runs of whole vertex records read from bytes already in
// memory, exactly as the parser reads them one by one (three number tokens, sought across line
// ends, then the rest of the line), or only checked so that the numbers can be converted later;
// and a large run read or checked on two threads.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "component/vivovoz_types.h"

namespace vivovoz::models {

/// "0 0 0" and a line end: no complete vertex record is shorter, so bytes hold at most their size
/// over this many records.
inline constexpr std::size_t kShortestVertexRecord = 6;

struct VertexRunError {
  std::string message;  // "Invalid numeric input" or "Floating point overflow"
  int line;             // 1-based, counted from the first line of the bytes
};

struct VertexRun {
  std::size_t records = 0;        // the whole records read (and appended to the table) or checked
  std::size_t bytes = 0;          // the bytes of those records, line ends included
  int line_ends = 0;              // the line ends within those bytes
  std::optional<VertexRunError> error;  // the bad number that stopped the run, if one did
};

/// Reads vertex records from the start of `bytes`, which must end with a whole line end (LF, CR
/// LF, or a CR that no LF follows in the file) and hold no end-of-file mark (byte 26). Stops
/// after `limit` records, before a record whose tokens do not all lie within `bytes`, or at a
/// token that is not a number (`error`; the records before it are kept). Appends the records to
/// `table`, third coordinate negated, as the parser's table keeps them.
VertexRun ReadVertexRun(std::string_view bytes, std::size_t limit, std::vector<TVertex>& table);

/// As ReadVertexRun, but converting only what it must to tell a number from a bad one: the same
/// records, bytes, line ends and error, in a fraction of the time, and no table. Reading the
/// checked bytes again with ReadVertexRun gives every checked record and no error.
VertexRun CheckVertexRun(std::string_view bytes, std::size_t limit);

/// As ReadVertexRun, the second half of `bytes` (from a line start near its middle) read on a
/// second thread while this one reads the first. The second half's records are kept only when
/// the first half ends in whole records followed by nothing but blanks and line ends, so that
/// records read one by one would have started where the second half does; otherwise the result
/// is the first half's alone, and the caller goes on from its end. On one thread when no thread
/// can be started.
VertexRun ReadVertexRunOnTwoThreads(std::string_view bytes, std::size_t limit, std::vector<TVertex>& table);

/// As CheckVertexRun, split between two threads as ReadVertexRunOnTwoThreads splits its reading;
/// also copies all of `bytes` to `copy` (room for bytes.size()), each half on the thread that
/// checks it, so that a caller keeping the checked records' bytes needs no pass of its own.
VertexRun CheckVertexRunOnTwoThreads(std::string_view bytes, std::size_t limit, char* copy);

}  // namespace vivovoz::models
