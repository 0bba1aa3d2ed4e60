#include "component/models/number_tokens.h"

#include <fast_float/fast_float.h>

#include <bit>
#include <charconv>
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

// Powers of ten that a float (up to 1e10) or a double (up to 1e22) holds exactly.
constexpr float kFloatPowersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
constexpr double kDoublePowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                         1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The common number of the model files, a plain decimal ("-125.0000", "0.4429", "7"): an
// optional '-', digits, and an optional '.' with digits, 19 digits at most. Converted here
// from its digits as an integer over a power of ten, exactly: both are exact in the type used,
// and one division rounds once. Faster than the general conversion, which this leaves
// everything else to (then false).
bool ParsePlainDecimal(std::string_view token, float& value) {
  const char* p = token.data();
  const char* const end = p + token.size();
  const bool negative = p < end && *p == '-';
  p += negative;
  uint64_t digits = 0;  // wraps past 19 digits, when the result is not used
  int count = 0;
  int fraction_digits = 0;
  for (; p < end && IsDigit(*p); ++p, ++count) digits = digits * 10 + static_cast<unsigned>(*p - '0');
  if (p < end && *p == '.') {
    for (++p; p < end && IsDigit(*p); ++p, ++count, ++fraction_digits)
      digits = digits * 10 + static_cast<unsigned>(*p - '0');
  }
  if (p != end || count == 0 || count > 19) return false;
  float magnitude;
  if (digits <= (uint64_t{1} << 24) && fraction_digits <= 10) {
    magnitude = static_cast<float>(digits) / kFloatPowersOfTen[fraction_digits];
  } else if (digits <= (uint64_t{1} << 53) && fraction_digits <= 22) {
    // Rounded once to double, then to float: the same as rounding once to float, unless the
    // double lands exactly halfway between two floats (its 29 bits below a float's all but the
    // top one clear), where the true value may lie on either side.
    const double exact_enough = static_cast<double>(digits) / kDoublePowersOfTen[fraction_digits];
    if ((std::bit_cast<uint64_t>(exact_enough) & 0x1FFFFFFF) == 0x10000000) return false;
    magnitude = static_cast<float>(exact_enough);
  } else {
    return false;
  }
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
  if (ParsePlainDecimal(token, value)) return NumberStatus::kOk;
  if (token.size() > kLongestNumber) return NumberStatus::kInvalid;
  const std::string_view text = WithoutPlus(token);
  if (text.size() != token.size() && !text.empty() && text.front() == '-') return NumberStatus::kInvalid;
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
