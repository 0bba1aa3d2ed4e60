#pragma once
// Ties a program's windows to its launcher, so that docks, task bars and window lists show
// them under the launcher's name and icon.

#include <QString>

namespace platform {

/// Sets the desktop file name to `launcher` (the launcher's file name without ".desktop", for
/// example "vivovoz-walkthrough"): Qt gives it to every window as its Wayland app_id, and on
/// X11 every top-level window gets the WM_CLASS `launcher`, `launcher` (instance and class). Sets the icon of every window, dialogs and message boxes
/// included, to the launcher's icon `launcher`.png, read from the hicolor icon folders beside
/// the executable (<exe dir>/../share/icons/hicolor/<n>x<n>/apps, where the build draws them
/// and the package installs them) or, when none is there, from the icon theme. Call once,
/// after the application object exists and before the first window is shown.
void SetDesktopIdentity(const QString& launcher);

}  // namespace platform
