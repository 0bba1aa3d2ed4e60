#pragma once
// The check of the common vertex record, many bytes at a time: lines that each hold three plain
// decimals (as PlainDecimalEnd defines them) with blanks before and between them, seen together
// in one 64-byte window.

#include <cstddef>
#include <string_view>

namespace vivovoz::models {

/// Takes the record lines at `pos` that end within the next 64 bytes of `bytes`, at most
/// `max_lines` of them, each a line whose first three tokens are plain decimals (of at most 19
/// characters; anything may follow them on the line). Moves `pos` past the last line taken and
/// its line end (LF, CR LF or a lone CR) and returns how many were taken. Takes nothing when
/// fewer than 65 bytes remain. Stops before the first line that is not such a line, which the
/// caller then checks byte by byte: a line not taken decides nothing. Always 0 where the
/// processor offers no 16-byte vector compare.
std::size_t SkipPlainRecordLines(std::string_view bytes, std::size_t& pos, std::size_t max_lines);

}  // namespace vivovoz::models
