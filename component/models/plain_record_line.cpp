#include "component/models/plain_record_line.h"

#include <bit>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vivovoz::models {

#if defined(__SSE2__)

namespace {

// One bit per byte of a 32-byte window, bit i for byte i.
struct ByteClasses {
  uint32_t blank;     // at or below the space code (line ends included)
  uint32_t line_end;  // CR or LF
  uint32_t digit;
  uint32_t dot;
  uint32_t minus;
};

uint32_t Bits(__m128i low_half, __m128i high_half) {
  return static_cast<uint32_t>(_mm_movemask_epi8(low_half)) |
         static_cast<uint32_t>(_mm_movemask_epi8(high_half)) << 16;
}

// Byte masks of 16 bytes: all ones where the byte is at most `limit` (unsigned).
__m128i AtMost(__m128i bytes, char limit) {
  return _mm_cmpeq_epi8(_mm_min_epu8(bytes, _mm_set1_epi8(limit)), bytes);
}
__m128i Equal(__m128i bytes, char c) { return _mm_cmpeq_epi8(bytes, _mm_set1_epi8(c)); }

ByteClasses Classify(const char* p) {
  const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16));
  const auto digit = [](__m128i b) { return AtMost(_mm_sub_epi8(b, _mm_set1_epi8('0')), 9); };
  const auto line_end = [](__m128i b) { return _mm_or_si128(Equal(b, '\r'), Equal(b, '\n')); };
  return {Bits(AtMost(low, ' '), AtMost(high, ' ')), Bits(line_end(low), line_end(high)),
          Bits(digit(low), digit(high)), Bits(Equal(low, '.'), Equal(high, '.')),
          Bits(Equal(low, '-'), Equal(high, '-'))};
}

uint32_t BitsFrom(int i) { return ~0u << i; }
uint32_t BitsBelow(int i) { return ~BitsFrom(i); }
bool AtMostOneBit(uint32_t bits) { return (bits & (bits - 1)) == 0; }

}  // namespace

bool SkipPlainRecordLine(std::string_view bytes, std::size_t& pos) {
  if (pos > bytes.size() || bytes.size() - pos < 33) return false;
  const char* const p = bytes.data() + pos;
  const ByteClasses c = Classify(p);
  if (c.line_end == 0) return false;
  const int line_end = std::countr_zero(c.line_end);
  const uint32_t tokens = ~c.blank & BitsBelow(line_end);
  uint32_t starts = tokens & ~(tokens << 1);
  bool plain = true;
  for (int i = 0; i < 3; ++i) {
    if (starts == 0) return false;  // fewer than three tokens on the line
    const int start = std::countr_zero(starts);
    starts &= starts - 1;
    // The line end is blank, so every token ends before it.
    const int end = std::countr_zero(c.blank & BitsFrom(start));
    const uint32_t token = BitsFrom(start) & BitsBelow(end);
    const uint32_t dots = c.dot & token;
    const uint32_t minus = c.minus & token;
    const int digits = end - start - (dots != 0) - (minus != 0);
    plain &= (token & ~(c.digit | c.dot | c.minus)) == 0 && AtMostOneBit(dots) &&
             (minus & ~(1u << start)) == 0 && digits >= 1 && digits <= 19;
  }
  if (!plain) return false;
  pos += static_cast<std::size_t>(line_end) + 1 + (p[line_end] == '\r' && p[line_end + 1] == '\n');
  return true;
}

#else

bool SkipPlainRecordLine(std::string_view, std::size_t&) { return false; }

#endif

}  // namespace vivovoz::models
