#pragma once
// Number tokens of the model files, read as the run-time library reads them and independent of
// the process locale: an integer is decimal with an optional sign; a real has an optional sign,
// digits with an optional '.' and fraction, and an optional exponent ("1", "-2.5", ".5", "3e-2").
// The whole token must be the number, and no number is longer than kLongestNumber characters.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vivovoz::models {

/// Longer tokens are never numbers: far more than any number text needs (an integer fits in 11
/// characters, a float written with every significant digit in a few dozen), and short enough
/// that the text reader keeps whole every token that can be one.
inline constexpr std::size_t kLongestNumber = 4096;

enum class NumberStatus {
  kOk,
  kInvalid,   // not a number of the required form
  kOverflow,  // a real beyond the range of a 32-bit float
};

/// Parses `token` as a signed 32-bit decimal integer into `value`. kInvalid for an empty token,
/// any other character, a value outside the 32-bit range or a token longer than kLongestNumber;
/// `value` is then unchanged.
NumberStatus ParseInteger(std::string_view token, int32_t& value);

/// Parses `token` as a real into the nearest float `value`. Too small magnitudes become 0;
/// kOverflow when the nearest float is infinite; kInvalid for anything not a real ("inf",
/// "nan", "1e", "0x1", "" included) or longer than kLongestNumber. `value` is unchanged unless
/// kOk.
NumberStatus ParseReal(std::string_view token, float& value);

/// The end of the plain decimal that starts at `p` (reading no further than `end`): an optional
/// '-', then digits with an optional '.' and fraction, 1 to 19 digits in all ("-125.0000", "7",
/// ".5", "3."). Null when none starts there. A token that is exactly such a decimal is one that
/// ParseReal reads without error (19 digits cannot overflow a float), so a reader that only
/// checks numbers may take it as good without converting it.
inline const char* PlainDecimalEnd(const char* p, const char* end) {
  const auto is_digit = [&] { return p < end && static_cast<unsigned char>(*p - '0') < 10; };
  p += p < end && *p == '-';
  const char* const first_digit = p;
  while (is_digit()) ++p;
  std::ptrdiff_t digits = p - first_digit;
  if (p < end && *p == '.') {
    const char* const first_fraction_digit = ++p;
    while (is_digit()) ++p;
    digits += p - first_fraction_digit;
  }
  return digits > 0 && digits <= 19 ? p : nullptr;
}

/// The run-time library's text for a failed number: "Invalid numeric input" or
/// "Floating point overflow". Not for kOk.
const char* NumberErrorText(NumberStatus status);

}  // namespace vivovoz::models
