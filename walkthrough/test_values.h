#pragma once
// The test values the main window keeps and the test dialog edits — three points' X and Y and
// one integer — and the dialog's rules for them, free of widgets so both the desktop dialog and
// the browser one apply the same rules.

#include <array>
#include <string>

#include "component/vivovoz_types.h"

namespace walkthrough {

struct TestValues {
  int TestIndex = 0;
  vivovoz::TVertex TestPoint1, TestPoint2, TestPoint3;
};

/// The seven texts the dialog shows for `values`: Edit1..Edit6 the points' X and Y in order,
/// Edit7 the integer (index 0 is Edit1).
std::array<std::string, 7> TestTexts(const TestValues& values);

/// Converts the seven texts back into the values, in order, stopping at the first that is not a
/// number: that one raises platform::Exception and the values before it stay converted.
void ReadTestTexts(TestValues& values, const std::array<std::string, 7>& texts);

/// The dialog's key rules: Right adds one to the integer, Left takes one away (raising on
/// overflow); F12 gives the six point values random picks of 0, 2 and -2. Returns true when F12
/// changed the points.
bool ApplyTestKey(TestValues& values, int virtual_key);

}  // namespace walkthrough
