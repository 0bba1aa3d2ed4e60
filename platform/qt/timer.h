#pragma once
// The form timer: calls its handler every Interval milliseconds while enabled, through the
// error guard. A tick that arrives while the previous tick's handler is still running (a
// message box opened inside it runs a nested event loop) is skipped, so frames never nest.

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
  bool in_tick_ = false;
};

}  // namespace platform
