#pragma once
// Screenshots: the Print key saves the frame a window's OpenGL view shows as a PNG file in the
// user's pictures folder and prints the file's path on standard output. This sits beside the
// programs' own key handling; it draws nothing and changes no state of the 3D view.

#include <QDateTime>
#include <QImage>
#include <QString>

namespace platform {

class GlView;

/// The folder screenshots go to: the user's pictures folder (XDG_PICTURES_DIR, by default
/// ~/Pictures), created when missing; the home folder when that cannot be created.
QString ScreenshotFolder();

/// The file name for a screenshot of `program` taken at `when`:
/// "<program>-YYYY-MM-DD-HHMMSS.png", or with "-2", "-3", ... before ".png" for the n-th try
/// (`attempt` counts from 1).
QString ScreenshotFileName(const QString& program, const QDateTime& when, int attempt);


/// Saves `frame` as a PNG file in `folder`, named by ScreenshotFileName for `program` and the
/// current time; never overwrites a file (takes the next attempt's name instead) and never
/// leaves a half-written one (see atomic_file.h). Returns the file's path, or an empty string
/// when it could not be written, with the reason in `reason` when given.
QString SaveScreenshot(const QImage& frame, const QString& folder, const QString& program,
                       QString* reason = nullptr);

/// What the Print key does: takes the next frame `view` shows (GlView::ReadNextFrame, an RGB
/// image of the view's size in device pixels) and saves it for the running application (its
/// application name) in ScreenshotFolder(); prints the path on standard output, or a reason on
/// standard error when nothing could be saved. Returns before the frame comes; a view that
/// shows no frame within a second is reported as drawing none.
void TakeScreenshot(GlView& view);

}  // namespace platform
