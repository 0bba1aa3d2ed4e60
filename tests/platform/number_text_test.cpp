// Numbers as text in the platform's general format (15 significant digits).

#include <gtest/gtest.h>

#include "platform/exception.h"
#include "platform/number_text.h"

namespace platform {
namespace {

// Checks FloatToStr, StrToFloat and ToSingle against literal expected values. FloatToStr is
// compared with a table of texts, then run again with a comma set through SetDecimalSeparator;
// that setting outlives the call, so the test puts the dot back before it ends. StrToFloat and
// ToSingle report bad input by throwing Exception, so the failing cases call them in a try block,
// where reaching the next statement is itself a failure.
TEST(FloatToStr, GeneralFormatTable) {
  struct Case {
    long double value;
    const char* text;
  };
  // The form changes at both ends: 0.00001 stays fixed while 0.000001 becomes 1E-6, and
  // 123456789012345 fills all 15 digits while 1e15 would need a sixteenth.
  const Case cases[] = {
      {20, "20"},
      {0, "0"},
      {-2, "-2"},
      {19.25L, "19.25"},
      {-106, "-106"},
      {5.0L / static_cast<long double>(0.3f), "16.6666660043929"},
      {0.1L, "0.1"},
      {static_cast<long double>(0.1f), "0.100000001490116"},
      {0.00001L, "0.00001"},
      {0.000001L, "1E-6"},
      {123456789012345.0L, "123456789012345"},
      {1e15L, "1E15"},
      {1.5e20L, "1.5E20"},
      {2.0L / 3.0L, "0.666666666666667"},
      {-0.5L, "-0.5"},
  };
  for (const Case& c : cases) EXPECT_EQ(FloatToStr(c.value), c.text) << static_cast<double>(c.value);
}

TEST(FloatToStr, UsesTheLocaleDecimalSeparator) {
  SetDecimalSeparator(',');
  EXPECT_EQ(FloatToStr(19.25L), "19,25");
  EXPECT_EQ(FloatToStr(1.5e20L), "1,5E20");
  // A failed EXPECT_EQ does not leave the test, so the separator is restored even then.
  SetDecimalSeparator('.');
  EXPECT_EQ(FloatToStr(19.25L), "19.25");
}

TEST(StrToFloat, ReadsNumbersAndRejectsTheRestAndWhatDoubleCannotHold) {
  // Zero with a huge exponent is still zero, and 1e-310 is a subnormal that double can hold.
  const std::pair<const char*, long double> numbers[] = {
      {"1.5", 1.5L}, {" -2 ", -2}, {"+3e2", 300}, {"4E-1", 0.4L}, {"0e400", 0}, {"1e-310", 1e-310L}};
  for (const auto& [text, value] : numbers) EXPECT_DOUBLE_EQ(static_cast<double>(StrToFloat(text)), static_cast<double>(value)) << text;
  // The last text lies just past the largest double, 1.7976931348623157e308, and would round to
  // infinity.
  for (const char* text : {"", "abc", "1.5x", "1e", "1e400", "-1e400", "1e-400", "1.7976931348623159e308"}) {
    try {
      StrToFloat(text);
      ADD_FAILURE() << "no error for '" << text << "'";
    } catch (const Exception& error) {
      EXPECT_EQ(error.Message(), "'" + std::string(text) + "' is not a valid floating point value");
    }
  }
}

TEST(ToSingle, RoundsInRangeAndRaisesOverflowBeyond) {
  // The largest Single is 3.40282346638529e38; halfway to the next step, 2^128 - 2^103 =
  // 3.40282356779733661637539e38, already rounds up to infinity.
  EXPECT_EQ(ToSingle(19.25L), 19.25f);
  EXPECT_EQ(ToSingle(-0.1L), -0.1f);
  EXPECT_EQ(ToSingle(1e-50L), 0.0f);
  // This value and the 3.4028235677974e38 below differ in their last digit and lie on either side
  // of the halfway point.
  EXPECT_EQ(ToSingle(3.4028235677973e38L), 3.40282346638529e38f);
  EXPECT_EQ(ToSingle(-3.4028235677973e38L), -3.40282346638529e38f);
  for (long double beyond : {3.4028235677974e38L, -3.4028235677974e38L, 1e39L, -1e39L, 1e300L}) {
    try {
      ToSingle(beyond);
      ADD_FAILURE() << "no overflow for " << static_cast<double>(beyond);
    } catch (const Exception& error) {
      EXPECT_EQ(error.Message(), "Floating point overflow");
    }
  }
}

}  // namespace
}  // namespace platform
