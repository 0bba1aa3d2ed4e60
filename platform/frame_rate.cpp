/*
 * Counts frames and turns each full interval into a caption with its rate.
 */
#include "platform/frame_rate.h"

#include "platform/number_text.h"
#include "platform/tick_count.h"

namespace platform {

std::string FrameRateReport::Caption(int frames, int32_t elapsed_ms) {
  const float seconds = static_cast<float>(elapsed_ms * 0.001);
  const long double rate = static_cast<long double>(frames) / static_cast<long double>(seconds);
  return "Frame Rate : " + FloatToStr(rate) + " per sec";
}

std::optional<std::string> FrameRateReport::CountFrame(uint32_t now) {
  ++FrameCount;
  if (FrameCount != frames_per_report_) return std::nullopt;
  const int32_t elapsed = TickDifference(now, LastTick);
  ElapsedSeconds = static_cast<float>(elapsed * 0.001);
  // LastTick keeps the old start until the caller's Start, which leaves the time spent setting the
  // caption out of the next rate.
  FrameCount = 0;
  return Caption(frames_per_report_, elapsed);
}

}  // namespace platform
