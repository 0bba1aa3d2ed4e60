#include "platform/qt/application.h"

#include <QClipboard>
#include <QKeyEvent>
#include <QLocale>
#include <QMessageBox>
#include <QSurfaceFormat>

#include "platform/message_box.h"
#include "platform/number_text.h"

namespace platform {

namespace {

QString Title() { return QApplication::applicationName(); }

// A message box whose text Ctrl+C copies to the clipboard, framed as the original platform
// framed it (title, text, buttons between dashed lines), so users and tests can read it back.
class MessageBox : public QMessageBox {
 public:
  MessageBox(Icon icon, const QString& text) : QMessageBox(icon, Title(), text, QMessageBox::Ok) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->matches(QKeySequence::Copy)) {
      const QString rule = "---------------------------\n";
      QGuiApplication::clipboard()->setText(rule + windowTitle() + "\n" + rule + text() + "\n" + rule + "OK\n" + rule);
      return;
    }
    QMessageBox::keyPressEvent(event);
  }
};

void ShowSimpleMessage(const std::string& text) {
  MessageBox box(QMessageBox::NoIcon, QString::fromStdString(text));
  box.exec();
}

void ShowErrorBox(const std::string& text) {
  MessageBox box(QMessageBox::Critical, QString::fromStdString(text));
  box.exec();
}

}  // namespace

Application::Application(int& argc, char** argv) {
  QSurfaceFormat format;
  format.setDepthBufferSize(24);
  format.setProfile(QSurfaceFormat::CompatibilityProfile);
  format.setRenderableType(QSurfaceFormat::OpenGL);
  QSurfaceFormat::setDefaultFormat(format);
  app_ = std::make_unique<QApplication>(argc, argv);
  const QString point = QLocale::system().decimalPoint();
  if (point.size() == 1 && point[0].unicode() < 128) SetDecimalSeparator(static_cast<char>(point[0].unicode()));
  SetMessageBoxHandler(ShowSimpleMessage);
  SetErrorReportHandler(ShowErrorBox);
}

Application::~Application() {
  SetMessageBoxHandler({});
  SetErrorReportHandler({});
}

int Application::Run() { return app_->exec(); }

}  // namespace platform
