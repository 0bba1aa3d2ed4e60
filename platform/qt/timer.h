#pragma once
// The form timer: calls its handler every Interval milliseconds while enabled, through the
// error guard.
//
// Each tick starts the next interval when it arrives, so a tick that comes late (the event loop
// was busy) delays the ones after it instead of being made up by shorter intervals: ticks are
// never closer together than the interval. Ticks also arrive while a handler waits in a message
// box that it opened (the box's event loop dispatches them): the handler then runs again inside
// itself, as the original platform's timer messages did. An error the handler raises is
// reported once its tick has ended, so further ticks go on behind the error report.

#include <QObject>
#include <QTimer>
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

  QTimer timer_;
  std::function<void()> on_timer_;
};

}  // namespace platform
