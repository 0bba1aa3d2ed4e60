#include "component/models/number_tokens.h"

#include <fast_float/fast_float.h>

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
