#pragma once
// The application object: owns the QApplication, sets the OpenGL surface format every window
// uses, takes the decimal separator from the user's locale, installs the real message box, and
// is the one place where an exception that leaves an event handler is reported.
//
// Qt does not let exceptions cross its event loop, so every handler the programs bind (timer
// ticks, menu commands, keys, show/resize/close) runs through Guarded(): an exception is shown
// by ReportException and the program goes on with the next event.

#include <QApplication>
#include <exception>
#include <memory>
#include <string>

namespace platform {

class Application {
 public:
  /// Sets the default surface format (depth 24, compatibility profile) before Qt starts.
  Application(int& argc, char** argv);
  ~Application();

  /// Runs the event loop until the main window closes; returns the exit code.
  int Run();

  /// The default error report: a modal box with an error icon showing the error text and,
  /// under it, the file and line the error names. Returns when the user closes it.
  static void ReportException(const std::exception& error);

 private:
  std::unique_ptr<QApplication> app_;
};

/// Runs `handler`; an exception it throws is shown by the default error report.
template <class Handler>
void Guarded(Handler&& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    Application::ReportException(error);
  }
}

}  // namespace platform
