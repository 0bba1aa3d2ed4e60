#include "component/models/number_tokens.h"

#include <fast_float/fast_float.h>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <cmath>

#include "platform/text_file_reader.h"

namespace vivovoz::models {

namespace {

// A token the text reader cut is longer than any number, so it is never taken for one.
static_assert(kLongestNumber <= platform::TextFileReader::kLongestToken);

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Drops a leading '+', which the library functions below do not take. '-' stays for them.
std::string_view WithoutPlus(std::string_view token) {
  if (!token.empty() && token.front() == '+') token.remove_prefix(1);
  return token;
}

// The short plain decimals nearly every coordinate of a model file is written as ("-0.250000",
// "12.5", "3"), read without the general parser: when the digits make an integer below 2^24 (so
// a float holds it exactly) with at most ten of them after the point (so a float holds the power
// of ten exactly), one float division of the two rounds the decimal to its nearest float, which
// is what the general parser gives. `text` has no leading '+'. False, with `value` untouched,
// for every other token.
bool ParseShortDecimal(std::string_view text, float& value) {
  static constexpr float kPowersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                           1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
  constexpr uint32_t kExactLimit = uint32_t{1} << 24;
  const char* p = text.data();
  const char* const end = p + text.size();
  const bool negative = p != end && *p == '-';
  if (negative) ++p;
  uint32_t mantissa = 0;
  bool any_digit = false;
  int fraction_digits = -1;  // -1 until the point
  for (; p != end; ++p) {
    if (IsDigit(*p)) {
      mantissa = mantissa * 10 + static_cast<uint32_t>(*p - '0');
      if (mantissa > kExactLimit) return false;
      any_digit = true;
      if (fraction_digits >= 0 && ++fraction_digits >= static_cast<int>(std::size(kPowersOfTen))) return false;
    } else if (*p == '.' && fraction_digits < 0) {
      fraction_digits = 0;
    } else {
      return false;
    }
  }
  if (!any_digit) return false;
  const float magnitude = static_cast<float>(mantissa) / kPowersOfTen[std::max(fraction_digits, 0)];
  value = negative ? -magnitude : magnitude;
  return true;
}

}  // namespace

NumberStatus ParseInteger(std::string_view token, int32_t& value) {
  if (token.size() > kLongestNumber) return NumberStatus::kInvalid;
  const std::string_view text = WithoutPlus(token);
  if (text.empty() || (text.size() != token.size() && text.front() == '-')) return NumberStatus::kInvalid;
  int32_t parsed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (error != std::errc() || end != text.data() + text.size()) return NumberStatus::kInvalid;
  value = parsed;
  return NumberStatus::kOk;
}

NumberStatus ParseReal(std::string_view token, float& value) {
  if (token.size() > kLongestNumber) return NumberStatus::kInvalid;
  const std::string_view text = WithoutPlus(token);
  if (text.size() != token.size() && !text.empty() && text.front() == '-') return NumberStatus::kInvalid;
  if (ParseShortDecimal(text, value)) return NumberStatus::kOk;
  // The mantissa must start with a digit or a '.', which rules out "inf" and "nan".
  const std::size_t first = !text.empty() && text.front() == '-' ? 1 : 0;
  if (first >= text.size() || !(IsDigit(text[first]) || text[first] == '.')) return NumberStatus::kInvalid;
  float parsed = 0;
  const auto [end, error] = fast_float::from_chars(text.data(), text.data() + text.size(), parsed);
  if (error != std::errc() || end != text.data() + text.size()) return NumberStatus::kInvalid;
  if (std::isinf(parsed)) return NumberStatus::kOverflow;
  value = parsed;
  return NumberStatus::kOk;
}

const char* NumberErrorText(NumberStatus status) {
  return status == NumberStatus::kOverflow ? "Floating point overflow" : "Invalid numeric input";
}

}  // namespace vivovoz::models
