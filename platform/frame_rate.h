#pragma once
// The frame-rate report both programs put in their caption: every N frames the rate of the last
// N frames, measured with millisecond ticks, as "Frame Rate : <rate> per sec".

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

class FrameRateReport {
 public:
  /// frames_per_report: how many frames each report covers (5 or 10).
  explicit FrameRateReport(int frames_per_report) : frames_per_report_(frames_per_report) {}

  /// Starts an interval at tick `now` (the end of start-up).
  void Start(uint32_t now) { LastTick = now; }

  /// Counts one frame at tick `now`. On the last frame of an interval returns the caption and
  /// resets the count; the caller then calls Start with a fresh tick reading taken after it has
  /// set the caption. Otherwise returns nothing.
  std::optional<std::string> CountFrame(uint32_t now);

  /// The caption for `frames` frames that took `elapsed_ms` milliseconds. The elapsed time is
  /// held in seconds as a float before the division, as the original did: 5 frames in 300 ms
  /// give "Frame Rate : 16.6666660043929 per sec".
  static std::string Caption(int frames, int32_t elapsed_ms);

  int FrameCount = 0;
  uint32_t LastTick = 0;
  float ElapsedSeconds = 0;

 private:
  int frames_per_report_;
};

}  // namespace platform
