/*
 * Converts the test values to and from the dialog's seven texts and applies its keys. Both
 * directions use the same order, so a text's index always means the same value.
 */
#include "walkthrough/test_values.h"

#include <random>

#include "platform/number_text.h"
#include "platform/virtual_keys.h"

namespace walkthrough {

std::array<std::string, 7> TestTexts(const TestValues& v) {
  using platform::FloatToStr;
  return {FloatToStr(v.TestPoint1.X), FloatToStr(v.TestPoint1.Y), FloatToStr(v.TestPoint2.X),
          FloatToStr(v.TestPoint2.Y), FloatToStr(v.TestPoint3.X), FloatToStr(v.TestPoint3.Y),
          platform::IntToStr(v.TestIndex)};
}

// Values are assigned one by one: with "1" and then "x", TestPoint1.X becomes 1 and everything
// from TestPoint1.Y on keeps its old value.
void ReadTestTexts(TestValues& v, const std::array<std::string, 7>& texts) {
  const auto to_float = [&texts](int i) { return platform::ToSingle(platform::StrToFloat(texts[static_cast<size_t>(i)])); };
  v.TestPoint1.X = to_float(0);
  v.TestPoint1.Y = to_float(1);
  v.TestPoint2.X = to_float(2);
  v.TestPoint2.Y = to_float(3);
  v.TestPoint3.X = to_float(4);
  v.TestPoint3.Y = to_float(5);
  v.TestIndex = platform::StrToInt(texts[6]);
}

bool ApplyTestKey(TestValues& v, int key) {
  if (key == platform::VK_RIGHT) platform::CheckedAdd(v.TestIndex, 1);
  if (key == platform::VK_LEFT) platform::CheckedAdd(v.TestIndex, -1);
  if (key != platform::VK_F12) return false;
  static std::mt19937 generator;
  generator.seed(std::random_device{}());
  // Both bounds are inclusive, matching the three indexes of kValues; a pick of 2 gives -2. Each
  // coordinate is picked separately, so points may coincide.
  std::uniform_int_distribution<int> pick(0, 2);
  constexpr float kValues[] = {0, 2, -2};
  for (float* value : {&v.TestPoint1.X, &v.TestPoint1.Y, &v.TestPoint2.X, &v.TestPoint2.Y, &v.TestPoint3.X, &v.TestPoint3.Y})
    *value = kValues[pick(generator)];
  return true;
}

}  // namespace walkthrough
