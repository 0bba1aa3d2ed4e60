#pragma once
// The panel control: a raised frame that can hold other controls and keep itself aligned to an
// edge of its parent, following the parent's resizes. Aligned panels of one parent are laid out
// in this order: bottom panels first (full width, their own height), then left panels (their
// own width, the height the bottom panels leave), each in the order the panels were created.
// Unaligned panels keep the geometry they are given.

#include <QColor>
#include <QFrame>

namespace platform {

class Panel : public QFrame {
  Q_OBJECT
 public:
  enum class Align { None, Bottom, Left };

  /// A raised panel in the window colour, parented (and owned) by `parent`.
  explicit Panel(QWidget* parent);

  /// Aligns the panel to an edge of its parent and lays the parent's aligned panels out again.
  void SetAlign(Align align);
  Align GetAlign() const { return align_; }

  /// The panel's size across its edge: height for a bottom panel, width for a left one.
  void SetExtent(int pixels);

  /// Both bevels raised (two lines) instead of one.
  void SetDoubleBevel(bool on);

  /// Fills the panel with `colour` instead of the window colour.
  void SetColor(const QColor& colour);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Align align_ = Align::None;
};

/// Lays out the aligned panels that are direct children of `parent` (see the header comment).
void ArrangeAlignedPanels(QWidget& parent);

/// The desktop colour of the platform's standard scheme, which panels can be painted in.
QColor DesktopColor();

}  // namespace platform
