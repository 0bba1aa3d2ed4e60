#pragma once
// The measuring loop the frame benchmarks share, and the checks of their start-up.

#include <benchmark/benchmark.h>

#include <functional>

namespace vivovoz::bench {

/// Runs `frame` and `bare` in turn in every iteration (each in turn first), each ended with
/// glFinish on the current context, after three rounds of warming up (the first frame loads the
/// pictures). The iteration time is the frame's wall time; sets the counters cpu_ms,
/// bare_cpu_ms, cpu_over_bare and wall_over_bare (process CPU: this thread and llvmpipe's).
void FrameOverBare(benchmark::State& state, const std::function<void()>& frame, const std::function<void()>& bare);

/// Makes any message box (a picture that did not load) end the run with the message on stderr.
void RefuseMessages();

/// Ends the run with `what` on stderr.
[[noreturn]] void Fail(const char* what);

}  // namespace vivovoz::bench
