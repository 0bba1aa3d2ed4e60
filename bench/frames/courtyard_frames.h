#pragma once
// CourtyardFrame/L: the walk-through's frame at detail level L (0 Highest ... 4 Ultra-Low).

namespace vivovoz::bench {

/// Registers CourtyardFrame/0 to /4.
void RegisterCourtyardFrames();

}  // namespace vivovoz::bench
