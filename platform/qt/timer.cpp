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
  // A repeating precise timer keeps its phase and fires early after a late tick; restarting it
  // here counts the next interval from this tick.
  timer_.start();
  std::exception_ptr error;
  try {
    on_timer_();
  } catch (...) {
    error = std::current_exception();
  }
  if (error) Guarded([&] { std::rethrow_exception(error); });
}

}  // namespace platform
