#pragma once
// Numbers as text, the way the platform's run-time library writes and reads them.

#include <string>

namespace platform {

/// The decimal separator in force for number text. Starts as '.'; the application object
/// sets it from the user's locale at start-up.
char DecimalSeparator();
void SetDecimalSeparator(char separator);

/// General format with 15 significant digits: fixed notation from 1e-5 up to below 1e15,
/// exponent notation without a "+" or leading zeros outside it ("1.5E20", "1E15", "1E-6"),
/// trailing zeros and a bare separator dropped, "-" for negatives, "0" for zero.
/// 20 -> "20", 5/0.3f -> "16.6666660043929".
std::string FloatToStr(long double value);

/// Integer in plain decimal: -7 -> "-7".
std::string IntToStr(long long value);

}  // namespace platform

namespace platform {

/// Text to a floating-point number as the run-time library reads it: optional blanks, sign,
/// digits with the locale decimal separator, optional exponent (E or e, optional sign), optional
/// trailing blanks. Anything else, the empty text included, raises platform::Exception
/// "'<text>' is not a valid floating point value".
long double StrToFloat(const std::string& text);

/// `value` as a Single (32-bit float), rounded to nearest. A value whose rounded magnitude lies
/// beyond the Single range raises platform::Exception "Floating point overflow"; values below
/// the smallest Single become 0 or a denormal, as the FPU stores them.
float ToSingle(long double value);

/// Text to a signed 32-bit integer: optional leading blanks, sign, decimal digits. Anything
/// else, or a value outside the 32-bit range, raises "'<text>' is not a valid integer value".
int StrToInt(const std::string& text);

/// value + delta on signed 32-bit integers with overflow checking: on overflow `value` holds
/// the wrapped result and platform::Exception "Integer overflow" is raised.
void CheckedAdd(int& value, int delta);

}  // namespace platform
