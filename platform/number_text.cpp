#include "platform/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {
char g_decimal_separator = '.';
constexpr int kPrecision = 15;
}  // namespace

char DecimalSeparator() { return g_decimal_separator; }
void SetDecimalSeparator(char separator) { g_decimal_separator = separator; }

std::string FloatToStr(long double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (value == 0) return "0";

  // 15 significant digits, correctly rounded: "d.dddddddddddddde+XX".
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*Le", kPrecision - 1, value);
  const bool negative = buffer[0] == '-';
  const char* p = buffer + (negative ? 1 : 0);
  std::string digits;
  for (; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') digits.push_back(*p);
  const int exponent = std::atoi(p + 1);  // value = d.ddd x 10^exponent
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string out = negative ? "-" : "";
  const int int_digits = exponent + 1;
  const bool fixed = int_digits <= kPrecision && std::fabs(value) >= 0.00001L;
  if (fixed) {
    if (int_digits <= 0) {
      out += '0';
      out += g_decimal_separator;
      out.append(static_cast<size_t>(-int_digits), '0');
      out += digits;
    } else if (static_cast<int>(digits.size()) <= int_digits) {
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
