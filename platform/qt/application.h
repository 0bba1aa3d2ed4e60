#pragma once
// The application object: owns the QApplication, sets the OpenGL surface format every window
// uses, takes the decimal separator from the user's locale, installs the real message box, and
// is the one place where an exception that leaves an event handler is reported.
//
// Qt does not let exceptions cross its event loop, so every handler the programs bind (timer
// ticks, menu commands, keys, show/resize/close) runs through platform::Guarded (exception.h):
// an exception is shown by the error report this object installs, and the program goes on.

#include <QApplication>
#include <exception>
#include <memory>
#include <string>

#include "platform/exception.h"

namespace platform {

/// The one line a program prints when it finds no display to open.
inline constexpr const char* kNoDisplayMessage =
    "cannot open a display: set DISPLAY or WAYLAND_DISPLAY; `vivovoz render` draws pictures without one";

class Application {
 public:
  /// Sets the default surface format (depth 24, compatibility profile) before Qt starts. With no
  /// display to open (none named, or the named one refuses the connection) prints
  /// kNoDisplayMessage as the one line on stderr and ends the process with exit code 1. With a
  /// platform that needs no display (QT_QPA_PLATFORM=offscreen, ...) Qt starts as usual.
  Application(int& argc, char** argv);
  ~Application();

  /// Runs the event loop until the main window closes; returns the exit code.
  int Run();

 private:
  std::unique_ptr<QApplication> app_;
};

}  // namespace platform
