#include "platform/qt/message_box.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QSpacerItem>
#include <QWindow>
#include <algorithm>

namespace platform {

namespace {

// Title bars carry up to four buttons and a window icon beside the title: about 24 pixels
// each, margins included.
constexpr int kTitleBarButtonsWidth = 5 * 24;

QPointer<QWidget> g_handling_window;  // the window of the innermost MessageBoxOwnerScope

class MessageBox : public QMessageBox {
 public:
  MessageBox(Icon icon, const QString& text, QWidget* owner)
      : QMessageBox(icon, QApplication::applicationName(), text, QMessageBox::Ok, owner) {
    // The box takes the width of its layout: a spacer row across it as wide as the title needs.
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
      grid->addItem(new QSpacerItem(TitleBarWidthFor(windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                    grid->rowCount(), 0, 1, std::max(1, grid->columnCount()));
  }

 protected:
  void showEvent(QShowEvent* event) override {
    // The box takes its final size here (QMessageBox fits itself to its text when shown), after
    // Qt placed it for the size it had before: centre it again, before it is mapped.
    QMessageBox::showEvent(event);
    if (QWidget* owner = parentWidget()) CentreOn(*owner->window());
  }

  void keyPressEvent(QKeyEvent* event) override {
    if (event->matches(QKeySequence::Copy)) {
      const QString rule = "---------------------------\n";
      QGuiApplication::clipboard()->setText(rule + windowTitle() + "\n" + rule + text() + "\n" + rule + "OK\n" + rule);
      return;
    }
    QMessageBox::keyPressEvent(event);
  }

 private:
  // Centres the box's frame on the owner's frame. The box's own decorations are not known
  // before the window manager frames it: the owner's stand for them.
  void CentreOn(const QWidget& owner) {
    const QRect outer = owner.frameGeometry();
    const QMargins frame = owner.windowHandle() ? owner.windowHandle()->frameMargins() : QMargins();
    const QSize box(width() + frame.left() + frame.right(), height() + frame.top() + frame.bottom());
    QPoint corner = outer.center() - QPoint(box.width() / 2, box.height() / 2);
    if (const QScreen* screen = owner.screen()) {
      const QRect available = screen->availableGeometry();
      corner.setX(std::clamp(corner.x(), available.left(), std::max(available.left(), available.right() + 1 - box.width())));
      corner.setY(std::clamp(corner.y(), available.top(), std::max(available.top(), available.bottom() + 1 - box.height())));
    }
    // The client area's place: a frame position set before the window is mapped would be taken
    // for the client's, the frame not being known yet.
    setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), size()));
  }
};

}  // namespace

MessageBoxOwnerScope::MessageBoxOwnerScope(QWidget* window) : previous_(g_handling_window) {
  g_handling_window = window;
}

MessageBoxOwnerScope::~MessageBoxOwnerScope() { g_handling_window = previous_; }

QWidget* MessageBoxOwner() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  if (g_handling_window && g_handling_window->isVisible()) return g_handling_window->window();
  if (QWidget* active = QApplication::activeWindow()) return active;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->isVisible() && widget->windowType() == Qt::Window && !widget->parentWidget()) return widget;
  return nullptr;
}

int TitleBarWidthFor(const QString& title) {
  QFont font = QApplication::font();
  font.setBold(true);
  if (font.pointSizeF() > 0 && font.pointSizeF() < 11) font.setPointSizeF(11);
  return QFontMetrics(font).horizontalAdvance(title) + kTitleBarButtonsWidth;
}

void ShowMessageBox(QMessageBox::Icon icon, const std::string& text) {
  // A dialog with a parent window is centred on it. The owner could in principle be destroyed
  // while the box is open, and the box with it: the box lives on the heap and is deleted here
  // only if it still exists.
  QPointer<MessageBox> box = new MessageBox(icon, QString::fromStdString(text), MessageBoxOwner());
  box->exec();
  delete box.data();
}

}  // namespace platform
