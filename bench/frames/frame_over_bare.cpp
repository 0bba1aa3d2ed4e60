/*
 * Times a real frame against a bare one within the same loop, so that both meet the same machine
 * load. CPU and wall seconds are summed per kind over the iterations and become averages and
 * ratios once the loop ends.
 */
#include "bench/frames/frame_over_bare.h"

#include <GL/gl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "platform/message_box.h"

namespace vivovoz::bench {

namespace {

double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace

void Fail(const char* what) {
  std::fprintf(stderr, "bench_frames: %s\n", what);
  std::exit(1);
}

void RefuseMessages() {
  platform::SetMessageBoxHandler([](const std::string& text) {
    std::fprintf(stderr, "bench_frames: message \"%s\" (is the content built?)\n", text.c_str());
    std::exit(1);
  });
}

void FrameOverBare(benchmark::State& state, const std::function<void()>& frame, const std::function<void()>& bare) {
  using Clock = std::chrono::steady_clock;
  for (int i = 0; i < 3; ++i) {
    frame();
    bare();
    glFinish();
  }
  const std::function<void()>* runs[2] = {&frame, &bare};
  double cpu[2] = {0, 0}, wall[2] = {0, 0};
  int first = 0;
  for (auto _ : state) {
    double frame_wall = 0;
    for (int turn = 0; turn < 2; ++turn) {
      // With first at 0 the frame runs before the bare one; with first at 1 the turns give 1, then
      // (1 + 1) % 2 = 0, the reverse.
      const int which = (first + turn) % 2;
      const double cpu_start = ProcessCpuSeconds();
      const auto start = Clock::now();
      (*runs[which])();
      // Waits for the GL work to complete before the clocks are read; otherwise it could spill
      // into the other run's time.
      glFinish();
      const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
      cpu[which] += ProcessCpuSeconds() - cpu_start;
      wall[which] += seconds;
      if (which == 0) frame_wall = seconds;
    }
    first ^= 1;
    // Takes effect only for benchmarks registered with UseManualTime.
    state.SetIterationTime(frame_wall);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["cpu_ms"] = cpu[0] / n * 1e3;
  state.counters["bare_cpu_ms"] = cpu[1] / n * 1e3;
  state.counters["cpu_over_bare"] = cpu[1] > 0 ? cpu[0] / cpu[1] : 0;
  state.counters["wall_over_bare"] = wall[1] > 0 ? wall[0] / wall[1] : 0;
}

}  // namespace vivovoz::bench
