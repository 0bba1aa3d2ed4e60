// Number tokens: the forms accepted, what is rejected, overflow.

#include "component/models/number_tokens.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

namespace vivovoz::models {
namespace {

TEST(NumberTokensTest, IntegersAreDecimalWithOptionalSignAndFit32Bits) {
  const std::pair<const char*, int32_t> good[] = {
      {"0", 0}, {"12", 12}, {"-7", -7}, {"+7", 7}, {"007", 7}, {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1}};
  for (const auto& [text, expected] : good) {
    int32_t value = 99;
    EXPECT_EQ(ParseInteger(text, value), NumberStatus::kOk) << text;
    EXPECT_EQ(value, expected) << text;
  }
  for (const char* text : {"", "+", "-", "+-1", "-+1", "1.0", "12a", "1e3", "0x10", "$10", " 1",
                           "\t1", "2147483648", "-2147483649", "99999999999"}) {
    int32_t value = 99;
    EXPECT_EQ(ParseInteger(text, value), NumberStatus::kInvalid) << '"' << text << '"';
    EXPECT_EQ(value, 99) << text;
  }
}

TEST(NumberTokensTest, RealsTakeSignFractionAndExponent) {
  const std::pair<const char*, float> good[] = {
      {"1", 1},      {"-2.5", -2.5f}, {"+2", 2},        {".5", 0.5f},  {"5.", 5},
      {"1e3", 1000}, {"1.5E+3", 1500}, {"-3e-2", -0.03f}, {"0.1", 0.1f}, {"1e-50", 0},
      // Exactly halfway between two floats: to the even one.
      {"16777217", 16777216}, {"-8388609.5", -8388610},
      // Just off halfway, by less than half a double's step: to the nearer float, which
      // rounding through a double would miss.
      {"1.000000536441803", 1.0000005960464478f}, {"-1.000001847743988", -1.0000017881393433f}};
  for (const auto& [text, expected] : good) {
    float value = 99;
    EXPECT_EQ(ParseReal(text, value), NumberStatus::kOk) << text;
    EXPECT_EQ(value, expected) << text;
  }
  float zero = 1;
  ASSERT_EQ(ParseReal("-0", zero), NumberStatus::kOk);
  EXPECT_TRUE(std::signbit(zero));

  for (const char* text : {"", "-", "+", ".", "+-1", "inf", "-inf", "nan", "1e", "1,5", "0x1p3",
                           "1.2.3", "1 ", "e5", "--1"}) {
    float value = 99;
    EXPECT_EQ(ParseReal(text, value), NumberStatus::kInvalid) << '"' << text << '"';
    EXPECT_EQ(value, 99) << text;
  }
  for (const char* text : {"1e39", "-1e39", "3.5e38", "1e400"}) {
    float value = 99;
    EXPECT_EQ(ParseReal(text, value), NumberStatus::kOverflow) << text;
    EXPECT_EQ(value, 99) << text;
  }
  EXPECT_STREQ(NumberErrorText(NumberStatus::kInvalid), "Invalid numeric input");
}

// 200,000 plain decimals of up to 21 digits, with signs and leading zeros: each must come out
// as the C library's correctly rounded strtof gives it, to the bit.
TEST(NumberTokensTest, DecimalsRoundToTheNearestFloatAsStrtofDoes) {
  std::mt19937 random(20261217);
  const auto digits = [&](int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += static_cast<char>('0' + random() % 10);
    return text;
  };
  for (int i = 0; i < 200000; ++i) {
    std::string token = i % 3 == 0 ? "-" : i % 7 == 0 ? "+" : "";
    token += digits(static_cast<int>(random() % 10));
    if (random() % 4 != 0) token += "." + digits(static_cast<int>(random() % 13));
    if (token.find_first_of("0123456789") == std::string::npos) continue;
    float value = 0;
    ASSERT_EQ(ParseReal(token, value), NumberStatus::kOk) << token;
    const float expected = std::strtof(token.c_str(), nullptr);
    ASSERT_EQ(std::bit_cast<uint32_t>(value), std::bit_cast<uint32_t>(expected)) << token;
  }
}

// Where a plain decimal ends (-1: none starts), and that every token that is one whole is a
// number ParseReal reads: the largest 19-digit ones too, which a float holds without overflow.
TEST(NumberTokensTest, PlainDecimalsEndWhereTheirDigitsDoAndAreAlwaysNumbers) {
  const std::pair<std::string, int> cases[] = {
      {"-125.0000", 9}, {"7", 1}, {".5", 2}, {"3.", 2}, {"-.5", 3}, {"0.4429 1", 6}, {"1e5", 1},
      {"12a", 2}, {"9999999999999999999", 19}, {"-999999999.9999999999", 21}, {"99999999999999999999", -1},
      {"", -1}, {"-", -1}, {".", -1}, {"-.", -1}, {"+1", -1}, {"--1", -1}, {"x", -1}};
  for (const auto& [token, expected_end] : cases) {
    const char* const end = PlainDecimalEnd(token.data(), token.data() + token.size());
    EXPECT_EQ(end ? end - token.data() : -1, expected_end) << '"' << token << '"';
    if (end != token.data() + token.size()) continue;
    float value = 0;
    EXPECT_EQ(ParseReal(token, value), NumberStatus::kOk) << token;
  }
}

// Leading zeros can make a number of any length; past kLongestNumber characters none counts.
TEST(NumberTokensTest, NoTokenLongerThanTheLongestNumberIsOne) {
  const std::string longest = std::string(kLongestNumber - 1, '0') + "7";
  const std::string longer = "0" + longest;
  int32_t integer = 99;
  float real = 99;
  EXPECT_EQ(ParseInteger(longest, integer), NumberStatus::kOk);
  EXPECT_EQ(integer, 7);
  EXPECT_EQ(ParseReal(longest, real), NumberStatus::kOk);
  EXPECT_EQ(real, 7);
  EXPECT_EQ(ParseInteger(longer, integer), NumberStatus::kInvalid);
  EXPECT_EQ(ParseReal(longer, real), NumberStatus::kInvalid);
  EXPECT_STREQ(NumberErrorText(NumberStatus::kOverflow), "Floating point overflow");
}

}  // namespace
}  // namespace vivovoz::models
