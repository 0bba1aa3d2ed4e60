// The frame loop's platform pieces on a real X display: the form timer runs ticks inside a
// handler that waits in an event loop (as a message box does) and never fires two ticks closer
// than its interval; the view shows only complete frames (a frame that nested frames
// interrupted shows nothing), and reads back the picture at its place in the view.

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "platform/qt/gl_view.h"
#include "platform/qt/timer.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsBetween(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

// Runs the event loop for `ms` milliseconds, as a modal message box does while it is open.
void WaitInEventLoop(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

TEST(FormTimer, TicksGoOnInsideAWaitingHandlerAndNeverComeCloserThanTheInterval) {
  std::vector<Clock::time_point> starts;
  int depth = 0, deepest = 0, ticks_inside_first = 0;
  QEventLoop done;
  platform::Timer* timer = nullptr;
  timer = new platform::Timer(nullptr, 50, true, [&] {
    starts.push_back(Clock::now());
    ++depth;
    deepest = std::max(deepest, depth);
    const size_t tick = starts.size();
    if (depth > 1) ++ticks_inside_first;
    if (tick == 1) WaitInEventLoop(320);  // a box opened inside the first tick
    // Two ticks that come late: a handler busy past the next tick's time.
    if (tick == 9 || tick == 12) std::this_thread::sleep_for(std::chrono::milliseconds(80));
    if (tick == 16) {
      timer->SetEnabled(false);
      done.quit();
    }
    --depth;
  });
  QTimer::singleShot(5000, &done, &QEventLoop::quit);
  done.exec();
  delete timer;

  ASSERT_EQ(starts.size(), 16u);
  EXPECT_EQ(deepest, 2);
  EXPECT_GE(ticks_inside_first, 5) << "ticks go on while the first handler waits";
  for (size_t i = 1; i < starts.size(); ++i)
    EXPECT_GE(MillisecondsBetween(starts[i - 1], starts[i]), 49.0) << "between ticks " << i << " and " << i + 1;
}

// Handlers of uneven length (a frame that draws slower, then faster): each handler ends at least
// an interval after the one before it ended, so a rate read at the end of a handler never spans
// less than the intervals it counts. Without the put-off, ends alternate 30 and 70 ms apart.
TEST(FormTimer, UnevenHandlersEndNoCloserThanTheInterval) {
  std::vector<Clock::time_point> ends;
  QEventLoop done;
  platform::Timer* timer = nullptr;
  timer = new platform::Timer(nullptr, 50, true, [&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(ends.size() % 2 ? 25 : 5));
    ends.push_back(Clock::now());
    if (ends.size() == 20) {
      timer->SetEnabled(false);
      done.quit();
    }
  });
  QTimer::singleShot(5000, &done, &QEventLoop::quit);
  done.exec();
  delete timer;

  ASSERT_EQ(ends.size(), 20u);
  // The first ticks fill the record of recent handler times.
  for (size_t i = 5; i < ends.size(); ++i)
    EXPECT_GE(MillisecondsBetween(ends[i - 1], ends[i]), 49.0) << "between the ends of ticks " << i << " and " << i + 1;
  // Even so the rate stays near the interval's: 15 ticks take at most 16 intervals and a bit.
  EXPECT_LT(MillisecondsBetween(ends[4], ends[19]), 15 * 50 + 15 * 10 + 50);
}

class GlViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    view_.resize(100, 80);
    view_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view_));
    platform::PixelFormatDescriptor format{};
    ASSERT_TRUE(surface_.CreateContext(format));
  }

  // One frame cleared to `rgb`, ended by Present.
  void Frame(const QColor& rgb) {
    surface_.MakeCurrent();
    glClearColor(static_cast<float>(rgb.redF()), static_cast<float>(rgb.greenF()), static_cast<float>(rgb.blueF()), 1);
    glClear(GL_COLOR_BUFFER_BIT);
    surface_.Present();
  }

  platform::GlView view_;
  platform::GlViewSurface surface_{view_};
};

TEST_F(GlViewTest, AFrameThatNestedFramesInterruptedShowsNothing) {
  std::vector<QColor> shown;  // the centre pixel of every frame shown, in order
  std::function<void()> watch = [&] {
    view_.ReadNextFrame([&](const QImage& frame) {
      shown.push_back(frame.pixelColor(50, 40));
      watch();
    });
  };
  watch();

  // Each frame is shown once its tick has returned to the event loop.
  surface_.DrawFrame([&] { Frame(Qt::red); });
  QApplication::processEvents();
  ASSERT_EQ(shown.size(), 1u) << "a frame that runs alone is shown";
  EXPECT_EQ(shown[0], QColor(Qt::red));

  surface_.DrawFrame([&] {
    surface_.MakeCurrent();
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // A message box inside this frame: two timer frames run before it goes on.
    surface_.DrawFrame([&] { Frame(Qt::green); });
    surface_.DrawFrame([&] { Frame(Qt::yellow); });
    // The blue frame goes on drawing, over the yellow frame's buffer, and ends.
    Frame(Qt::blue);
  });
  QApplication::processEvents();
  ASSERT_EQ(shown.size(), 3u) << "the interrupted frame's end shows nothing";
  EXPECT_EQ(shown[1], QColor(Qt::green));
  EXPECT_EQ(shown[2], QColor(Qt::yellow));

  surface_.DrawFrame([&] { Frame(Qt::white); });
  QApplication::processEvents();
  ASSERT_EQ(shown.size(), 4u) << "the next frame is shown again";
  EXPECT_EQ(shown[3], QColor(Qt::white));
}

TEST_F(GlViewTest, CoveredMarginsAreLeftOutAndTheReadBackKeepsTheViewsCoordinates) {
  view_.SetCoveredMargins(QMargins(10, 0, 0, 20));
  QApplication::processEvents();
  int x = -1, y = -1;
  surface_.SurfaceOrigin(x, y);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, 20);

  // The picture's bottom-left 4 x 4 pixels green on a red clear: in the view's image they sit
  // 10 pixels in from the left and 20 up from the bottom; the margins show the clear colour.
  surface_.MakeCurrent();
  glClearColor(1, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, 4, 4);
  glClearColor(0, 1, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(1, 0, 0, 1);
  const QImage frame = view_.ReadBackBuffer();
  ASSERT_EQ(frame.size(), QSize(100, 80));
  EXPECT_EQ(frame.pixelColor(10, 56), QColor(Qt::green)) << "bottom-left corner of the picture";
  EXPECT_EQ(frame.pixelColor(13, 59), QColor(Qt::green));
  EXPECT_EQ(frame.pixelColor(14, 59), QColor(Qt::red));
  EXPECT_EQ(frame.pixelColor(10, 55), QColor(Qt::red));
  EXPECT_EQ(frame.pixelColor(9, 59), QColor(Qt::red)) << "left margin, in the clear colour";
  EXPECT_EQ(frame.pixelColor(12, 60), QColor(Qt::red)) << "bottom margin, in the clear colour";
}

}  // namespace
