#include "platform/qt/application.h"

#include <QLocale>
#include <QSurfaceFormat>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/message_box.h"
#include "platform/number_text.h"
#include "platform/qt/message_box.h"

namespace platform {

namespace {

void ShowSimpleMessage(const std::string& text) { ShowMessageBox(QMessageBox::NoIcon, text); }

void ShowErrorBox(const std::string& text) { ShowMessageBox(QMessageBox::Critical, text); }

[[noreturn]] void ExitForNoDisplay() {
  std::fprintf(stderr, "%s\n", kNoDisplayMessage);
  std::fflush(stderr);
  std::_Exit(1);
}

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

// True when Qt's platform is chosen explicitly (QT_QPA_PLATFORM or -platform): Qt then tries
// that one, which may need no display at all.
bool PlatformForced(int argc, char** argv) {
  if (IsSet("QT_QPA_PLATFORM")) return true;
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) return true;
  return false;
}

// While QApplication starts, Qt's messages are held back: when its platform plugin cannot
// connect, Qt prints a few lines and aborts, and the user is to see one clear line instead.
std::vector<std::string> g_held_messages;

void HoldStartupMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type == QtFatalMsg) ExitForNoDisplay();
  g_held_messages.push_back(text.toStdString());
}

}  // namespace

Application::Application(int& argc, char** argv) {
  if (!PlatformForced(argc, argv) && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) ExitForNoDisplay();
  QSurfaceFormat format;
  format.setDepthBufferSize(24);
  format.setProfile(QSurfaceFormat::CompatibilityProfile);
  format.setRenderableType(QSurfaceFormat::OpenGL);
  QSurfaceFormat::setDefaultFormat(format);
  const QtMessageHandler previous = qInstallMessageHandler(HoldStartupMessage);
  app_ = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(previous);
  for (const std::string& text : g_held_messages) std::fprintf(stderr, "%s\n", text.c_str());
  g_held_messages.clear();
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
