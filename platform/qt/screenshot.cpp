#include "platform/qt/screenshot.h"

#include <GL/gl.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QOpenGLContext>
#include <QStandardPaths>
#include <cmath>
#include <cstdio>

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

QImage ReadViewFrame(GlView& view) {
  view.makeCurrent();
  if (!view.context() || !view.context()->isValid()) return QImage();
  const double ratio = view.devicePixelRatioF();
  const int width = static_cast<int>(std::lround(view.width() * ratio));
  const int height = static_cast<int>(std::lround(view.height() * ratio));
  if (width <= 0 || height <= 0) return QImage();

  // Rows of a QImage are padded to 4 bytes; read one row at a time with byte packing, bottom
  // row of the framebuffer into the last image row.
  QImage frame(width, height, QImage::Format_RGB888);
  GLint pack_alignment = 4;
  glGetIntegerv(GL_PACK_ALIGNMENT, &pack_alignment);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  for (int y = 0; y < height; ++y)
    glReadPixels(0, height - 1 - y, width, 1, GL_RGB, GL_UNSIGNED_BYTE, frame.scanLine(y));
  glPixelStorei(GL_PACK_ALIGNMENT, pack_alignment);
  return frame;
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

void TakeScreenshot(GlView& view) {
  const QImage frame = ReadViewFrame(view);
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

}  // namespace platform
