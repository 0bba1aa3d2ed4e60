#include "platform/exception.h"

namespace platform {

Exception::Exception(std::string message, std::string file, int line)
    : std::runtime_error(message), message_(std::move(message)), file_(std::move(file)), line_(line) {}

std::string Exception::Location() const {
  if (file_.empty()) return {};
  if (line_ <= 0) return file_;
  return file_ + ", line " + std::to_string(line_);
}

}  // namespace platform
