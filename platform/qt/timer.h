#pragma once
// The form timer: calls its handler every Interval milliseconds while enabled, through the
// error guard.
//
// Each tick starts the next interval when it arrives, so a tick that comes late (the event loop
// was busy) delays the ones after it instead of being made up by shorter intervals: ticks are
// never closer together than the interval. A tick whose handler runs longer than the recent short
// ones (the quarter of the last 16 that ran shortest) also puts the next tick off by that much:
// the next handler then ends an interval after this one ended unless it runs shorter still, so a
// reading taken at the end of a handler (the frame rate) does not span less than the intervals
// it counts when handlers vary in length, while handlers of even length keep the full rate. Ticks also arrive while a handler waits in a message
// box that it opened (the box's event loop dispatches them): the handler then runs again inside
// itself, as the original platform's timer messages did. An error the handler raises is
// reported once its tick has ended, so further ticks go on behind the error report.

#include <QObject>
#include <QTimer>
#include <array>
#include <functional>

namespace platform {

class Timer : public QObject {
  Q_OBJECT
 public:
  /// interval_ms: tick period; enabled: whether it runs from creation; on_timer: the handler.
  Timer(QObject* parent, int interval_ms, bool enabled, std::function<void()> on_timer);

  void SetEnabled(bool enabled);
  bool Enabled() const { return timer_.isActive(); }

 private:
  void Tick();

  // The handler time, in milliseconds, that a quarter of the last ticks ran no longer than.
  qint64 ShortRecentRun() const;

  QTimer timer_;
  int interval_ms_;
  std::function<void()> on_timer_;
  std::array<qint64, 16> recent_runs_ms_{};  // handler times of the last ticks, a ring
  size_t runs_seen_ = 0;
};

}  // namespace platform
