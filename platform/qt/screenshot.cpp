/*
 * Turns a view's next frame into a PNG file with a time-stamped name. TakeScreenshot hands the
 * view a callback and starts a one-second timer; the two share one flag, and whichever runs first
 * clears it, so the other does nothing. A frame that arrives goes through SaveFrame, which picks
 * the folder and prints the outcome, to SaveScreenshot, which encodes it and looks for a free
 * name.
 */
#include "platform/qt/screenshot.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTimer>
#include <cerrno>
#include <cstdio>
#include <memory>

#include "platform/atomic_file.h"
#include "platform/qt/gl_view.h"

namespace platform {

QString ScreenshotFolder() {
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  if (!pictures.isEmpty() && QDir().mkpath(pictures)) return pictures;
  return QDir::homePath();
}

QString ScreenshotFileName(const QString& program, const QDateTime& when, int attempt) {
  QString name = program + when.toString("-yyyy-MM-dd-HHmmss");
  if (attempt > 1) name += QString("-%1").arg(attempt);
  return name + ".png";
}

// The picture is encoded once, in memory, before any name is tried, so a retry repeats only the
// write and an encoding failure touches no file.
QString SaveScreenshot(const QImage& frame, const QString& folder, const QString& program, QString* reason) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!frame.save(&buffer, "PNG")) {
    if (reason) *reason = "the frame cannot be encoded as PNG";
    return QString();
  }
  // Read once, so the attempts differ only in their suffix even if the second changes during the
  // loop.
  const QDateTime now = QDateTime::currentDateTime();
  for (int attempt = 1; attempt < 1000; ++attempt) {
    const QString path = QDir(folder).filePath(ScreenshotFileName(program, now, attempt));
    // Written whole beside the name, then put in place only if the name is free, so two
    // screenshots never share a name and none is ever half-written.
    const int error = WriteFileAtomically(QFile::encodeName(path).toStdString(),
                                          std::string_view(png.constData(), static_cast<size_t>(png.size())),
                                          ExistingFile::kKeep);
    if (error == 0) return path;
    // Only a taken name is worth another try; a different error ends the search with its text as
    // the reason.
    if (error == EEXIST) continue;
    if (reason) *reason = QString::fromStdString(WriteErrorText(error));
    return QString();
  }
  if (reason) *reason = "every name for this second is taken";
  return QString();
}

namespace {

void SaveFrame(const QImage& frame) {
  if (frame.isNull()) {
    std::fprintf(stderr, "screenshot: the view has drawn nothing yet\n");
    return;
  }
  const QString folder = ScreenshotFolder();
  QString reason;
  const QString path = SaveScreenshot(frame, folder, QCoreApplication::applicationName(), &reason);
  if (path.isEmpty()) {
    std::fprintf(stderr, "screenshot: cannot write a PNG file in %s: %s\n", qPrintable(folder), qPrintable(reason));
    return;
  }
  std::printf("%s\n", qPrintable(path));
  // Standard output is buffered in full when it is a pipe or file; without the flush a reader
  // would get the path late.
  std::fflush(stdout);
}

}  // namespace

void TakeScreenshot(GlView& view) {
  // The frame comes with the view's next swap; a view that stops drawing never sends it.
  auto pending = std::make_shared<bool>(true);
  view.ReadNextFrame([pending](const QImage& frame) {
    if (!*pending) return;
    *pending = false;
    SaveFrame(frame);
  });
  // The callback may already have run inside ReadNextFrame; then no timer is needed.
  if (!*pending) return;
  // With the view as context object, Qt drops the timer's call if the view is destroyed first.
  QTimer::singleShot(1000, &view, [pending] {
    if (!*pending) return;
    *pending = false;
    std::fprintf(stderr, "screenshot: the view draws no frames\n");
  });
}

}  // namespace platform
