// A bare OpenGL window of a given size that only clears, 20 times a second, and puts the frame
// rate in its caption as the programs do ("Frame Rate : <rate> per sec" every fifth frame): the
// reference for what presenting a frame costs before any scene is drawn. Measured from outside
// (scripts/measure-window-cpu.sh) by the process's CPU time.
//
// Usage: bare_gl_window widget|window|container WIDTH HEIGHT
//   widget     a QOpenGLWidget filling a QMainWindow (drawn off-screen, composited by Qt)
//   window     a QWindow with an OpenGL surface and its own context, swapped directly
//   container  that QWindow filling a QMainWindow through QWidget::createWindowContainer

#include <GL/gl.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <QSurfaceFormat>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstring>
#include <functional>

namespace {

// Every fifth frame the caption gets the rate of the last five.
class RateCaption {
 public:
  explicit RateCaption(std::function<void(const QString&)> set) : set_(std::move(set)) { clock_.start(); }
  void CountFrame() {
    if (++frames_ < 5) return;
    set_(QString("Frame Rate : %1 per sec").arg(5000.0 / static_cast<double>(clock_.restart()), 0, 'g', 15));
    frames_ = 0;
  }

 private:
  std::function<void(const QString&)> set_;
  QElapsedTimer clock_;
  int frames_ = 0;
};

class ClearWidget : public QOpenGLWidget {
 public:
  ClearWidget() { setUpdateBehavior(QOpenGLWidget::PartialUpdate); }
  void Frame() {
    makeCurrent();
    glClearColor(0, 0, 0.1f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glFlush();
    update();
  }
};

class ClearWindow : public QWindow {
 public:
  ClearWindow() {
    setSurfaceType(QSurface::OpenGLSurface);
    context_.setFormat(requestedFormat());
    context_.create();
  }
  void Frame() {
    if (!isExposed()) return;
    context_.makeCurrent(this);
    glClearColor(0, 0, 0.1f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    context_.swapBuffers(this);
  }

 private:
  QOpenGLContext context_;
};

}  // namespace

int main(int argc, char** argv) {
  QSurfaceFormat format;
  format.setDepthBufferSize(24);
  format.setProfile(QSurfaceFormat::CompatibilityProfile);
  QSurfaceFormat::setDefaultFormat(format);
  QApplication app(argc, argv);
  const bool known = argc == 4 && (std::strcmp(argv[1], "widget") == 0 || std::strcmp(argv[1], "window") == 0 ||
                                   std::strcmp(argv[1], "container") == 0);
  if (!known) {
    std::fprintf(stderr, "usage: bare_gl_window widget|window|container WIDTH HEIGHT\n");
    return 2;
  }
  const int width = std::atoi(argv[2]), height = std::atoi(argv[3]);
  QTimer timer;
  timer.setTimerType(Qt::PreciseTimer);
  timer.setInterval(50);
  if (std::strcmp(argv[1], "widget") == 0) {
    QMainWindow main;
    auto* view = new ClearWidget;
    main.setCentralWidget(view);
    main.resize(width, height);
    main.setWindowTitle("Form1");
    RateCaption caption([&](const QString& text) { main.setWindowTitle(text); });
    QObject::connect(&timer, &QTimer::timeout, [&] {
      view->Frame();
      caption.CountFrame();
    });
    main.show();
    timer.start();
    return app.exec();
  }
  if (std::strcmp(argv[1], "container") == 0) {
    QMainWindow main;
    auto* window = new ClearWindow;
    main.setCentralWidget(QWidget::createWindowContainer(window));
    main.resize(width, height);
    main.setWindowTitle("Form1");
    RateCaption caption([&](const QString& text) { main.setWindowTitle(text); });
    QObject::connect(&timer, &QTimer::timeout, [&] {
      window->Frame();
      caption.CountFrame();
    });
    main.show();
    timer.start();
    return app.exec();
  }
  ClearWindow window;
  window.resize(width, height);
  window.setTitle("Form1");
  RateCaption caption([&](const QString& text) { window.setTitle(text); });
  QObject::connect(&timer, &QTimer::timeout, [&] {
    window.Frame();
    caption.CountFrame();
  });
  window.show();
  timer.start();
  return app.exec();
}
