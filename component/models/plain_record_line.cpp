#include "component/models/plain_record_line.h"

#include <bit>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vivovoz::models {

#if defined(__SSE2__)

namespace {

constexpr int kWindow = 64;

// One bit per byte of a 64-byte window, bit i for byte i.
struct ByteClasses {
  uint64_t blank;     // at or below the space code (line ends included)
  uint64_t line_end;  // CR or LF
  uint64_t digit;
  uint64_t dot;
  uint64_t minus;
};

// Byte masks of 16 bytes: all ones where the byte is at most `limit` (unsigned).
__m128i AtMost(__m128i bytes, char limit) {
  return _mm_cmpeq_epi8(_mm_min_epu8(bytes, _mm_set1_epi8(limit)), bytes);
}
__m128i Equal(__m128i bytes, char c) { return _mm_cmpeq_epi8(bytes, _mm_set1_epi8(c)); }

// The bits of a 16-byte mask, placed for the window's `quarter`.
uint64_t Bits(__m128i mask, int quarter) {
  return static_cast<uint64_t>(static_cast<uint32_t>(_mm_movemask_epi8(mask))) << (16 * quarter);
}

ByteClasses Classify(const char* p) {
  ByteClasses c{};
  for (int quarter = 0; quarter < kWindow / 16; ++quarter) {
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * quarter));
    c.blank |= Bits(AtMost(b, ' '), quarter);
    c.line_end |= Bits(_mm_or_si128(Equal(b, '\r'), Equal(b, '\n')), quarter);
    c.digit |= Bits(AtMost(_mm_sub_epi8(b, _mm_set1_epi8('0')), 9), quarter);
    c.dot |= Bits(Equal(b, '.'), quarter);
    c.minus |= Bits(Equal(b, '-'), quarter);
  }
  return c;
}

uint64_t BitsFrom(int i) { return i < kWindow ? ~uint64_t{0} << i : 0; }
uint64_t BitsBelow(int i) { return ~BitsFrom(i); }

// Marks where a token breaks the plain-decimal rule, each mark within the token or on the blank
// right after it: a byte that is no digit, dot or minus; a minus that does not start its token;
// a second dot; no digit at all; 20 bytes or more. A token cut off by the window's end may be
// marked wrongly, but never before the window's last line end. `starts` are the tokens' first
// bytes.
uint64_t RuleBreaks(const ByteClasses& c, uint64_t starts) {
  const uint64_t token = ~c.blank;
  // Adding a token's dots to its bits carries the first dot out past the token's end and leaves
  // every later dot set.
  const uint64_t second_dots = (token + c.dot) & c.dot;
  // Adding a token's start to its bits that are no digit carries onto the blank after it
  // exactly when none of its bytes is a digit.
  const uint64_t non_digits = token & ~c.digit;
  const uint64_t digitless = (non_digits + (starts & non_digits)) & c.blank;
  // Bit i stays set while bytes i, i + 1, ... are token bytes, for 2, 4, 8, 16, then 20 bytes.
  uint64_t long_tokens = token;
  for (const int shift : {1, 2, 4, 8, 4}) long_tokens &= long_tokens >> shift;
  return (token & ~(c.digit | c.dot | c.minus)) | (c.minus & ~starts) | second_dots | digitless | long_tokens;
}

}  // namespace

std::size_t SkipPlainRecordLines(std::string_view bytes, std::size_t& pos, std::size_t max_lines) {
  if (pos > bytes.size() || bytes.size() - pos <= kWindow) return 0;
  const char* const p = bytes.data() + pos;
  const ByteClasses c = Classify(p);
  const uint64_t token = ~c.blank;
  const uint64_t starts = token & ~(token << 1);
  const uint64_t breaks = RuleBreaks(c, starts);
  std::size_t taken = 0;
  int start = 0;  // of the line looked at next
  while (taken < max_lines && start < kWindow) {
    // The LF of a CR LF is passed over with its CR below.
    const uint64_t ends_ahead = c.line_end & BitsFrom(start);
    if (ends_ahead == 0) break;
    const int end = std::countr_zero(ends_ahead);
    uint64_t from_third = starts & BitsFrom(start) & BitsBelow(end);
    from_third &= from_third - 1;
    from_third &= from_third - 1;
    if (from_third == 0) break;  // fewer than three tokens
    // The third token ends at a blank no later than the line end; its mark may lie there.
    const int after_third = std::countr_zero(c.blank & BitsFrom(std::countr_zero(from_third)));
    if (breaks & BitsFrom(start) & BitsBelow(after_third + 1)) break;
    ++taken;
    // Byte 64 exists: more than 64 bytes remain.
    start = end + 1 + (p[end] == '\r' && p[end + 1] == '\n');
  }
  pos += static_cast<std::size_t>(start);
  return taken;
}

#else

std::size_t SkipPlainRecordLines(std::string_view, std::size_t&, std::size_t) { return 0; }

#endif

}  // namespace vivovoz::models
