#pragma once
// Counts the component's calls of LoadBMP (see load_bmp_counter.cpp).

namespace vivovoz::testing {

/// Calls of LoadBMP since the last reset.
int LoadBmpCalls();
void ResetLoadBmpCalls();

}  // namespace vivovoz::testing
