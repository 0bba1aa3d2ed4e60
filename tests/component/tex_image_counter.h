#pragma once
// Counts the glTexImage2D calls made in the test program (see tex_image_counter.cpp).

namespace vivovoz::testing {

/// Calls of glTexImage2D since the last reset.
int TexImageCalls();
void ResetTexImageCalls();

}  // namespace vivovoz::testing
