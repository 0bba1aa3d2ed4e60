#include "platform/message_box.h"

#include <cstdio>

namespace platform {

namespace {

// A replaceable way of showing text, with standard error as the fallback.
struct Hook {
  MessageBoxHandler handler;
  const char* fallback_prefix;

  void Show(const std::string& text) const {
    if (handler)
      handler(text);
    else
      std::fprintf(stderr, "%s%s\n", fallback_prefix, text.c_str());
  }
  MessageBoxHandler Replace(MessageBoxHandler next) {
    MessageBoxHandler previous = std::move(handler);
    handler = std::move(next);
    return previous;
  }
};

Hook g_message{{}, ""};
Hook g_error_report{{}, "error: "};

}  // namespace

void ShowMessage(const std::string& text) { g_message.Show(text); }

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler) { return g_message.Replace(std::move(handler)); }

void ShowErrorReport(const std::string& text) { g_error_report.Show(text); }

MessageBoxHandler SetErrorReportHandler(MessageBoxHandler handler) {
  return g_error_report.Replace(std::move(handler));
}

}  // namespace platform
