/*
 * Converts numbers to text and back, and narrows or adds them with range checks. Writing and
 * reading floating-point text share one decimal separator, so text must be read under the setting
 * it was written with. Bad text and overflow are reported by throwing platform::Exception.
 */
#include "platform/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cctype>
#include <cstring>

namespace platform {

namespace {
char g_decimal_separator = '.';
constexpr int kPrecision = 15;
}  // namespace

char DecimalSeparator() { return g_decimal_separator; }
void SetDecimalSeparator(char separator) { g_decimal_separator = separator; }

std::string FloatToStr(long double value) {
  // These have no digits or exponent to take apart below. StrToFloat refuses the resulting words,
  // as it needs at least one digit.
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  // Negative zero also ends here and loses its sign.
  if (value == 0) return "0";

  // 15 significant digits, correctly rounded: "d.dddddddddddddde+XX".
  char buffer[64];
  // One digit stands before the point, hence kPrecision - 1 after it. Rounding happens here, so a
  // carry is already in the exponent.
  std::snprintf(buffer, sizeof buffer, "%.*Le", kPrecision - 1, value);
  const bool negative = buffer[0] == '-';
  const char* p = buffer + (negative ? 1 : 0);
  std::string digits;
  // Keeps digits only, so it does not matter which decimal point the C locale printed.
  for (; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') digits.push_back(*p);
  const int exponent = std::atoi(p + 1);  // value = d.ddd x 10^exponent
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string out = negative ? "-" : "";
  // For 1234.5 the digits are "12345" and the exponent 3, so 4 digits go before the separator.
  const int int_digits = exponent + 1;
  // The upper limit looks at the rounded number: 999999999999999.9 rounds to 1.0e15, has 16
  // integer digits and is written "1E15".
  const bool fixed = int_digits <= kPrecision && std::fabs(value) >= 0.00001L;
  if (fixed) {
    // 0.00125 has digits "125" and int_digits -2: "0.", two zeros, then "125".
    if (int_digits <= 0) {
      out += '0';
      out += g_decimal_separator;
      out.append(static_cast<size_t>(-int_digits), '0');
      out += digits;
    } else if (static_cast<int>(digits.size()) <= int_digits) {
      // 1500 was stripped to "15"; int_digits 4 puts two zeros back.
      out += digits;
      out.append(static_cast<size_t>(int_digits) - digits.size(), '0');
    } else {
      out.append(digits, 0, static_cast<size_t>(int_digits));
      out += g_decimal_separator;
      out.append(digits, static_cast<size_t>(int_digits));
    }
    return out;
  }
  out += digits[0];
  if (digits.size() > 1) {
    out += g_decimal_separator;
    out.append(digits, 1);
  }
  out += 'E';
  out += std::to_string(exponent);
  return out;
}

std::string IntToStr(long long value) { return std::to_string(value); }

}  // namespace platform

#include <fast_float/fast_float.h>

#include <charconv>
#include <cstdint>
#include <limits>

#include "platform/exception.h"

namespace platform {

long double StrToFloat(const std::string& text) {
  const auto invalid = [&] { return Exception("'" + text + "' is not a valid floating point value"); };
  size_t i = 0;
  const size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  std::string normal;  // the number with '.' as separator, for the locale-free reader
  if (i < n && (text[i] == '+' || text[i] == '-')) normal += text[i++];
  // Counts digits on both sides of the separator, so ".5" and "5." pass but a lone "." does not.
  size_t digits = 0;
  while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) normal += text[i++], ++digits;
  if (i < n && text[i] == g_decimal_separator) {
    normal += '.';
    ++i;
    while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) normal += text[i++], ++digits;
  }
  if (digits == 0) throw invalid();
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    normal += 'e';
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) normal += text[i++];
    size_t exponent_digits = 0;
    while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) normal += text[i++], ++exponent_digits;
    if (exponent_digits == 0) throw invalid();
  }
  while (i < n && text[i] == ' ') ++i;
  if (i != n) throw invalid();
  double value = 0;
  // from_chars accepts a leading minus but no plus.
  const char* begin = normal.data() + (normal[0] == '+' ? 1 : 0);
  // fast_float rounds correctly as std::from_chars does, and also builds where the standard
  // library has no floating-point from_chars (the browser build's).
  const auto [end, ec] = fast_float::from_chars(begin, normal.data() + normal.size(), value);
  if (ec != std::errc() || end != normal.data() + normal.size()) throw invalid();
  // Out of double's range (an infinite result, or a non-zero number that became zero) is not a
  // number, as std::from_chars reports it.
  const std::string_view mantissa(normal.data(), normal.find('e') == std::string::npos ? normal.size() : normal.find('e'));
  // Only the mantissa is searched, since the exponent's 5 in "0e5" would make a true zero look
  // like an underflow.
  if (std::isinf(value) || (value == 0 && mantissa.find_first_of("123456789") != std::string_view::npos)) throw invalid();
  // The result has double precision, although the return type is wider.
  return value;
}

float ToSingle(long double value) {
  // The largest Single is 2^128 - 2^104; magnitudes from halfway to the next step (2^128 -
  // 2^103) on round to infinity, which the FPU reports as an overflow.
  const long double overflow_from = std::ldexp(1.0L, 128) - std::ldexp(1.0L, 103);
  // Infinity throws as well; NaN fails the comparison and passes through as NaN.
  if (std::fabs(value) >= overflow_from) throw Exception("Floating point overflow");
  return static_cast<float>(value);
}

int StrToInt(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  if (i < text.size() && text[i] == '+') ++i;
  int value = 0;
  const char* begin = text.data() + i;
  const char* stop = text.data() + text.size();
  const auto [end, ec] = std::from_chars(begin, stop, value);
  // The last test refuses "+-5", which would otherwise read as -5 once the plus is skipped. A
  // trailing blank leaves end short of stop and is refused too.
  if (begin == stop || ec != std::errc() || end != stop || (i > 0 && text[i - 1] == '+' && *begin == '-'))
    throw Exception("'" + text + "' is not a valid integer value");
  return value;
}

void CheckedAdd(int& value, int delta) {
  // Two 32-bit values cannot overflow a 64-bit sum.
  const int64_t sum = static_cast<int64_t>(value) + delta;
  // Stored before the check, so the caller sees the wrapped value even when this throws:
  // 2147483647 + 1 leaves -2147483648.
  value = static_cast<int>(static_cast<uint32_t>(sum));
  if (sum > std::numeric_limits<int>::max() || sum < std::numeric_limits<int>::min()) throw Exception("Integer overflow");
}

}  // namespace platform
