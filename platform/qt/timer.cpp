#include "platform/qt/timer.h"

#include "platform/exception.h"

namespace platform {

Timer::Timer(QObject* parent, int interval_ms, bool enabled, std::function<void()> on_timer)
    : QObject(parent), on_timer_(std::move(on_timer)) {
  timer_.setInterval(interval_ms);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &Timer::Tick);
  if (enabled) timer_.start();
}

void Timer::SetEnabled(bool enabled) {
  if (enabled)
    timer_.start();
  else
    timer_.stop();
}

void Timer::Tick() {
  if (in_tick_) return;
  in_tick_ = true;
  // The frame has ended once its exception has left it: report it outside the guard so that
  // further ticks draw frames behind the error report.
  std::exception_ptr error;
  try {
    on_timer_();
  } catch (...) {
    error = std::current_exception();
  }
  in_tick_ = false;
  if (error) Guarded([&] { std::rethrow_exception(error); });
}

}  // namespace platform
