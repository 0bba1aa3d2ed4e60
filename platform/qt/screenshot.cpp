#include "platform/qt/screenshot.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>
#include <memory>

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

QString SaveScreenshot(const QImage& frame, const QString& folder, const QString& program) {
  const QDateTime now = QDateTime::currentDateTime();
  for (int attempt = 1; attempt < 1000; ++attempt) {
    QFile file(QDir(folder).filePath(ScreenshotFileName(program, now, attempt)));
    // NewOnly fails when the file exists, so two screenshots never share a name.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
      if (file.exists()) continue;
      return QString();
    }
    if (frame.save(&file, "PNG")) return file.fileName();
    file.remove();
    return QString();
  }
  return QString();
}

namespace {

void SaveFrame(const QImage& frame) {
  if (frame.isNull()) {
    std::fprintf(stderr, "screenshot: the view has drawn nothing yet\n");
    return;
  }
  const QString folder = ScreenshotFolder();
  const QString path = SaveScreenshot(frame, folder, QCoreApplication::applicationName());
  if (path.isEmpty()) {
    std::fprintf(stderr, "screenshot: cannot write a PNG file in %s\n", qPrintable(folder));
    return;
  }
  std::printf("%s\n", qPrintable(path));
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
  if (!*pending) return;
  QTimer::singleShot(1000, &view, [pending] {
    if (!*pending) return;
    *pending = false;
    std::fprintf(stderr, "screenshot: the view draws no frames\n");
  });
}

}  // namespace platform
