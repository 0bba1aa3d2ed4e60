#pragma once
// The inventory's main window: the turning item in the 3D view, its description in a rich edit
// on the left, and the button bar (Previous, Next, Use, Return To Game) along the bottom. The
// 50 ms timer draws the frames and puts the frame rate in the caption every ten frames; a
// double-click on the view switches between smooth and flat shading. What the handlers do with
// the component and the item lives in the Qt-free ItemScreen (shared with the browser page);
// this class builds the controls and binds the screen to the window's events.

#include <QPushButton>
#include <QTextEdit>
#include <memory>

#include "component/RVX_Vivovoz.h"
#include "inventory/button_glyphs.h"
#include "inventory/item_screen.h"
#include "platform/qt/form.h"
#include "platform/qt/gl_view.h"
#include "platform/qt/panel.h"
#include "platform/qt/timer.h"

namespace inventory {

class TForm1 : public platform::Form, private ItemWindow {
  Q_OBJECT
 public:
  /// Creates the window from its stored settings: 611x429 at 62,21, caption "Orvane's New
  /// Game", the button bar, the description panel with its rich edit, the component with the
  /// background (0.55, 0.7, 0.8) and the frame timer, which stays off until the window shows.
  TForm1();
  ~TForm1() override;

  // Handlers, bound to the window's events.
  void FormShow();
  void Timer1Timer();
  void BButNextClick();
  void BButPrevClick();
  void FormDblClick();
  void BitBtn4Click();

  // Controls.
  platform::Panel* Panel1 = nullptr;
  QPushButton* BButPrev = nullptr;
  QPushButton* BButNext = nullptr;
  QPushButton* BitBtn3 = nullptr;
  QPushButton* BitBtn4 = nullptr;
  platform::Timer* Timer1 = nullptr;
  platform::GlView* View = nullptr;
  std::unique_ptr<platform::GlViewSurface> Surface;
  platform::Panel* Panel2 = nullptr;
  QTextEdit* REditInventory = nullptr;

  // The component, the shown item, the frame-rate counters and the shading.
  std::unique_ptr<ItemScreen> Screen;

 private:
  // ItemWindow: the rich edit, the timer and the caption of this window.
  void ShowDescription(const char* file_name) override;
  void StartFrameTimer() override;
  void ShowCaption(const std::string& caption) override;

  /// A button of the bar at `left` (top 11, 25 high); `on_click` may be null (no handler).
  QPushButton* AddButton(int left, int width, const char* caption, Glyph glyph, void (TForm1::*on_click)());
};

}  // namespace inventory
