// The CPU one frame of each program costs on headless Mesa (llvmpipe), as a ratio to a bare
// frame of the same size in the same run:
//   CourtyardFrame/L   the walk-through's frame at detail level L (0 Highest, 1 Medium, 2 Low,
//                      3 Lowest, 4 Ultra-Low), 497 x 427, from the start position
//   InventoryItem/N    the inventory's frame of item N (0 to 5), 378 x 382, turning
// A frame is the program's own (ClearScene, the scene, SwapBuffer) on a component started as the
// program starts it, with the program's models and pictures; the bare frame is ClearScene and
// SwapBuffer on the same surface. glFinish ends each, so that all of llvmpipe's work falls
// inside. The real and the bare frame run in turn in every iteration (frame_over_bare.h).
// Counters: cpu_ms and bare_cpu_ms (process CPU per frame), cpu_over_bare, wall_over_bare.

#include <benchmark/benchmark.h>

#include "bench/frames/courtyard_frames.h"
#include "bench/frames/inventory_frames.h"

int main(int argc, char** argv) {
  vivovoz::bench::RegisterCourtyardFrames();
  vivovoz::bench::RegisterInventoryFrames();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
