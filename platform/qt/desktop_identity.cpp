#include "platform/qt/desktop_identity.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QPlatformSurfaceEvent>
#include <QWindow>

namespace platform {

namespace {

// The sizes the build draws each launcher icon in.
constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};

QIcon LauncherIcon(const QString& name) {
  QIcon icon;
  const QString hicolor = QCoreApplication::applicationDirPath() + "/../share/icons/hicolor/";
  for (int size : kIconSizes) {
    const QString file = hicolor + QString("%1x%1/apps/").arg(size) + name + ".png";
    if (QFileInfo::exists(file)) icon.addFile(file, QSize(size, size));
  }
  return icon.isNull() ? QIcon::fromTheme(name) : icon;
}

// Qt 6.4 names X11 windows after the program's file and application name, not after the desktop
// file name; window managers and docks read WM_CLASS before they map a window. This filter
// gives every top-level window, as soon as its X11 window exists and before it is shown, the
// WM_CLASS "<launcher>", "<launcher>" (instance and class, ICCCM 4.1.2.5).
class WmClassSetter : public QObject {
 public:
  WmClassSetter(xcb_connection_t* connection, const QString& launcher, QObject* parent)
      : QObject(parent), connection_(connection) {
    const QByteArray name = launcher.toLocal8Bit();
    wm_class_ = name + '\0' + name + '\0';
  }

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() != QEvent::PlatformSurface) return false;
    auto* window = qobject_cast<QWindow*>(object);
    if (!window || !window->isTopLevel()) return false;
    if (static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() != QPlatformSurfaceEvent::SurfaceCreated)
      return false;
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()),
                        XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8, static_cast<uint32_t>(wm_class_.size()),
                        wm_class_.constData());
    xcb_flush(connection_);
    return false;
  }

 private:
  xcb_connection_t* connection_;
  QByteArray wm_class_;
};

}  // namespace

void SetDesktopIdentity(const QString& launcher) {
  QGuiApplication::setDesktopFileName(launcher);
  QGuiApplication::setWindowIcon(LauncherIcon(launcher));
  if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
    qGuiApp->installEventFilter(new WmClassSetter(x11->connection(), launcher, qGuiApp));
}

}  // namespace platform
