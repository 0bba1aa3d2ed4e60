#pragma once
// The message boxes of the Qt programs: the simple message (text and OK) and the application's
// error report (the same with an error icon), titled with the application's name.
//
// A box belongs to a window (MessageBoxOwner): it is centred on that window and kept with it by
// the window manager. It is at least as wide as its title needs in a title bar beside the
// window manager's buttons, so that no manager shortens the title. Ctrl+C copies the box's
// text framed as the original platform framed it (title, text and button between dashed
// rules), so users and tests can read it back.

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <string>

namespace platform {

/// Shows `text` modally with `icon` (QMessageBox::NoIcon for the simple message, Critical for
/// the error report) and returns when the user has closed the box. Needs a QApplication.
void ShowMessageBox(QMessageBox::Icon icon, const std::string& text);

/// The window a message box shown now belongs to: the modal window in front, else the window
/// whose handler is running (MessageBoxOwnerScope), else the active window, else (on an X
/// server with no window manager no window may be active) the program's visible main window;
/// null when there is none of them.
QWidget* MessageBoxOwner();

/// While it lives, message boxes belong to `window` (a form running one of its handlers);
/// scopes nest.
class MessageBoxOwnerScope {
 public:
  explicit MessageBoxOwnerScope(QWidget* window);
  ~MessageBoxOwnerScope();
  MessageBoxOwnerScope(const MessageBoxOwnerScope&) = delete;
  MessageBoxOwnerScope& operator=(const MessageBoxOwnerScope&) = delete;

 private:
  QPointer<QWidget> previous_;
};

/// The width in pixels a title bar needs to show `title` whole: the text in a bold face of at
/// least 11 points, as window managers draw titles, and room for their buttons and icon.
int TitleBarWidthFor(const QString& title);

}  // namespace platform
