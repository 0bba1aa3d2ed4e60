/*
 * Routes plain messages and error reports through two separate replaceable handlers, each with a
 * line on standard error as its fallback.
 */
#include "platform/message_box.h"

#include <cstdio>

namespace platform {

namespace {
// Built on first use, so a handler can be installed even while other files' globals are being
// initialised.
MessageBoxHandler& Handler() {
  static MessageBoxHandler handler;
  return handler;
}
MessageBoxHandler& ErrorHandler() {
  static MessageBoxHandler handler;
  return handler;
}
}  // namespace

void ShowMessage(const std::string& text) {
  if (Handler()) {
    Handler()(text);
    return;
  }
  std::fprintf(stderr, "%s\n", text.c_str());
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler) {
  // The old handler is moved out before it is overwritten, so the caller can put it back later.
  MessageBoxHandler previous = std::move(Handler());
  Handler() = std::move(handler);
  return previous;
}

void ShowErrorReport(const std::string& text) {
  if (ErrorHandler()) {
    ErrorHandler()(text);
    return;
  }
  std::fprintf(stderr, "error: %s\n", text.c_str());
}

MessageBoxHandler SetErrorReportHandler(MessageBoxHandler handler) {
  MessageBoxHandler previous = std::move(ErrorHandler());
  ErrorHandler() = std::move(handler);
  return previous;
}

}  // namespace platform
