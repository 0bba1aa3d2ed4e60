#include "platform/qt/timer.h"

#include "platform/exception.h"

#include <QElapsedTimer>
#include <algorithm>

namespace platform {

Timer::Timer(QObject* parent, int interval_ms, bool enabled, std::function<void()> on_timer)
    : QObject(parent), interval_ms_(interval_ms), on_timer_(std::move(on_timer)) {
  timer_.setInterval(interval_ms);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &Timer::Tick);
  if (enabled) timer_.start();
}

void Timer::SetEnabled(bool enabled) {
  if (enabled)
    timer_.start(interval_ms_);
  else
    timer_.stop();
}

void Timer::Tick() {
  // A repeating precise timer keeps its phase and fires early after a late tick; restarting it
  // here counts the next interval from this tick (and lets ticks arrive while the handler waits).
  timer_.start(interval_ms_);
  QElapsedTimer run;
  run.start();
  std::exception_ptr error;
  try {
    on_timer_();
  } catch (...) {
    error = std::current_exception();
  }
  const qint64 run_ms = run.elapsed();
  recent_runs_ms_[runs_seen_++ % recent_runs_ms_.size()] = run_ms;
  // A handler that ran longer than the recent short ones would let the next tick's handler end
  // sooner than an interval after this one's: count the next interval from now, less such a short
  // run. (A handler that disabled the timer leaves it so.)
  const qint64 short_run = ShortRecentRun();
  if (timer_.isActive() && run_ms > short_run) timer_.start(std::max<qint64>(0, interval_ms_ - short_run));
  if (error) Guarded([&] { std::rethrow_exception(error); });
}

qint64 Timer::ShortRecentRun() const {
  const size_t count = std::min(runs_seen_, recent_runs_ms_.size());
  std::array<qint64, 16> runs = recent_runs_ms_;
  const auto quarter = runs.begin() + static_cast<std::ptrdiff_t>(count / 4);
  std::nth_element(runs.begin(), quarter, runs.begin() + static_cast<std::ptrdiff_t>(count));
  return *quarter;
}

}  // namespace platform
