/*
 * Keeps panels docked by recomputing, never by storing a layout: a change of alignment or extent,
 * or a resize of the parent, runs ArrangeAlignedPanels over all its aligned panels, starting from
 * their current sizes.
 */
#include "platform/qt/panel.h"

#include <QEvent>

namespace platform {

Panel::Panel(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(1);
  setAutoFillBackground(true);
  // The parent must not be null; its resizes reach the panel only through this filter.
  parent->installEventFilter(this);
}

void Panel::SetAlign(Align align) {
  align_ = align;
  if (parentWidget()) ArrangeAlignedPanels(*parentWidget());
}

void Panel::SetExtent(int pixels) {
  // An unaligned panel takes the extent as its height, so call SetAlign(Left) before setting a
  // left panel's width.
  if (align_ == Align::Left)
    resize(pixels, height());
  else
    resize(width(), pixels);
  if (parentWidget()) ArrangeAlignedPanels(*parentWidget());
}

void Panel::SetDoubleBevel(bool on) { setLineWidth(on ? 2 : 1); }

void Panel::SetColor(const QColor& colour) {
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, colour);
  setPalette(palette);
}

bool Panel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize && align_ != Align::None)
    ArrangeAlignedPanels(*parentWidget());
  return QFrame::eventFilter(watched, event);
}

void ArrangeAlignedPanels(QWidget& parent) {
  QRect free = parent.rect();
  const auto panels = parent.findChildren<Panel*>(Qt::FindDirectChildrenOnly);
  for (Panel* panel : panels) {
    if (panel->GetAlign() != Panel::Align::Bottom) continue;
    const int h = panel->height();
    // QRect::bottom() is the last row inside: in a parent 100 high, a 20-high panel starts at 99 +
    // 1 - 20 = 80, leaving rows 0 to 79.
    panel->setGeometry(free.left(), free.bottom() + 1 - h, free.width(), h);
    free.setBottom(free.bottom() - h);
  }
  for (Panel* panel : panels) {
    if (panel->GetAlign() != Panel::Align::Left) continue;
    const int w = panel->width();
    panel->setGeometry(free.left(), free.top(), w, free.height());
    free.setLeft(free.left() + w);
  }
}

QColor DesktopColor() { return QColor(58, 110, 165); }

}  // namespace platform
