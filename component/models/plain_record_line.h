#pragma once
// The check of the common vertex record, several bytes at a time: a line that holds three plain
// decimals (as PlainDecimalEnd defines them) with blanks before and between them, short enough to
// be seen in one look.

#include <cstddef>
#include <string_view>

namespace vivovoz::models {

/// When the line at `pos` ends within the next 32 bytes of `bytes`, at least 33 bytes remain, and
/// the line's first three tokens are plain decimals, moves `pos` past the line and its line end
/// (LF, CR LF or a lone CR) and returns true. Otherwise returns false and leaves `pos`: the caller
/// then checks the record byte by byte, so a false decides nothing. Always false where the
/// processor offers no 16-byte vector compare.
bool SkipPlainRecordLine(std::string_view bytes, std::size_t& pos);

}  // namespace vivovoz::models
