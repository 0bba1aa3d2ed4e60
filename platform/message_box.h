#pragma once
// The simple message box with an OK button. Code below the widget layer (the 3D component)
// shows messages through here; the application object installs the real dialog, tests and
// headless tools install their own handler.

#include <functional>
#include <string>

namespace platform {

using MessageBoxHandler = std::function<void(const std::string& text)>;

/// Shows `text` modally and returns when the user has closed the box. Without an installed
/// handler the text is written to standard error.
void ShowMessage(const std::string& text);

/// Installs `handler` (an empty one restores the default) and returns the one it replaced.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);

/// The application's default error report: shows `text` (the error message, and under it the
/// file and line it names) modally with an error icon. Without an installed handler the text is
/// written to standard error.
void ShowErrorReport(const std::string& text);

/// Installs the error report's handler (an empty one restores the default); returns the old one.
MessageBoxHandler SetErrorReportHandler(MessageBoxHandler handler);

}  // namespace platform
