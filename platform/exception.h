#pragma once
// The error that the run-time library and the programs raise. The application's error report
// (application.h) shows Message() and, under it, Location() when there is one.

#include <stdexcept>
#include <string>

namespace platform {

class Exception : public std::runtime_error {
 public:
  /// message: the error text exactly as the user sees it ("File not found").
  /// file: the file the error concerns, as the program named it (may be empty).
  /// line: 1-based line in that file, or 0 when the error concerns the file as a whole.
  explicit Exception(std::string message, std::string file = {}, int line = 0);

  const std::string& Message() const { return message_; }
  const std::string& File() const { return file_; }
  int Line() const { return line_; }

  /// "c:\objects\models\lamp.geo", "c:\...\Walls.geo, line 212", or "" when no file is named.
  std::string Location() const;

 private:
  std::string message_;
  std::string file_;
  int line_;
};

/// The text the error report shows for any exception: the message, and for a platform::Exception
/// that names a file, its location on the next line.
std::string ErrorReportText(const std::exception& error);

/// Shows `error` through the application's error report (ShowErrorReport in message_box.h).
void ReportException(const std::exception& error);

/// Runs `handler`; an exception it throws is shown by the error report and goes no further.
/// Every event handler runs through this: exceptions must never cross the event loop.
template <class Handler>
void Guarded(Handler&& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    ReportException(error);
  }
}

}  // namespace platform
