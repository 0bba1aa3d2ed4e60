// The frame-rate caption and the tick arithmetic behind it.

#include <gtest/gtest.h>

#include "platform/frame_rate.h"
#include "platform/tick_count.h"

namespace platform {
namespace {

TEST(FrameRate, CaptionTable) {
  struct Case {
    int frames;
    int32_t elapsed_ms;
    const char* caption;
  };
  // The second row pins the precision: 0.3 s held as a float is 0.300000011920929, and 5 divided
  // by that in double gives 16.6666660043929 at 15 digits, not 16.6666666666667.
  const Case cases[] = {
      {5, 250, "Frame Rate : 20 per sec"},
      {5, 300, "Frame Rate : 16.6666660043929 per sec"},
      {10, 500, "Frame Rate : 20 per sec"},
      {10, 1000, "Frame Rate : 10 per sec"},
  };
  for (const Case& c : cases) EXPECT_EQ(FrameRateReport::Caption(c.frames, c.elapsed_ms), c.caption);
}

TEST(FrameRate, ReportsOnEveryNthFrameOnly) {
  FrameRateReport report(5);
  report.Start(1000);
  // Four frames, at 1050, 1100, 1150 and 1200, give no caption; the fifth, at 1250, closes the
  // interval with 5 / 0.25 s = 20.
  for (uint32_t tick = 1050; tick < 1250; tick += 50) EXPECT_FALSE(report.CountFrame(tick));
  const auto caption = report.CountFrame(1250);
  ASSERT_TRUE(caption);
  EXPECT_EQ(*caption, "Frame Rate : 20 per sec");
  EXPECT_EQ(report.FrameCount, 0);
  EXPECT_FLOAT_EQ(report.ElapsedSeconds, 0.25f);
}

TEST(FrameRate, IntervalSurvivesTheCounterWrap) {
  // Unsigned subtraction wraps: 256 ticks up to zero plus 100 after it make 356. The next pair
  // crosses the sign bit instead, 0x20 = 32 apart.
  EXPECT_EQ(TickDifference(100u, 0xFFFFFF00u), 356);
  EXPECT_EQ(TickDifference(0x80000010u, 0x7FFFFFF0u), 32);
  FrameRateReport report(5);
  report.Start(0xFFFFFF00u);
  // The ticks of these four frames do not enter the rate, which spans from Start to the fifth
  // frame.
  for (int i = 0; i < 4; ++i) report.CountFrame(0);
  EXPECT_EQ(*report.CountFrame(0xFFFFFF00u + 250u), "Frame Rate : 20 per sec");
}

}  // namespace
}  // namespace platform
