/*
 * Turns an exception into the text of an error report and passes it on to be shown.
 */
#include "platform/exception.h"

#include "platform/message_box.h"

namespace platform {

// The base class is initialised first, so it copies the message before message_ moves it away.
Exception::Exception(std::string message, std::string file, int line)
    : std::runtime_error(message), message_(std::move(message)), file_(std::move(file)), line_(line) {}

std::string Exception::Location() const {
  if (file_.empty()) return {};
  if (line_ <= 0) return file_;
  return file_ + ", line " + std::to_string(line_);
}

std::string ErrorReportText(const std::exception& error) {
  // Tests the object's real type, so a location survives being caught as std::exception.
  if (const auto* raised = dynamic_cast<const Exception*>(&error)) {
    if (raised->Location().empty()) return raised->Message();
    return raised->Message() + "\n" + raised->Location();
  }
  return error.what();
}

void ReportException(const std::exception& error) { ShowErrorReport(ErrorReportText(error)); }

}  // namespace platform
