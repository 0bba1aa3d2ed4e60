#include "inventory/inventory_main_form.h"

#include "platform/qt/application.h"
#include "platform/qt/rich_edit_loader.h"

namespace inventory {

TForm1::TForm1() {
  ApplyStoredBounds(62, 21, 611, 429);
  SetCaption("Orvane's New Game");
  SetStoredFont("MS Sans Serif", 8);

  // The view is the whole client area; the panels lie over it.
  View = new platform::GlView(this);
  // The view stands for the window's own client area, not a control: no tab stop, and a click
  // on it leaves the focus where it is.
  View->setFocusPolicy(Qt::NoFocus);
  setCentralWidget(View);
  Surface = std::make_unique<platform::GlViewSurface>(*View);

  Panel1 = new platform::Panel(this);
  Panel1->SetDoubleBevel(true);
  Panel1->SetAlign(platform::Panel::Align::Bottom);
  Panel1->SetExtent(47);
  BButPrev = AddButton(15, 75, "Previous", Glyph::ArrowLeft, &TForm1::BButPrevClick);
  BButNext = AddButton(107, 75, "Next", Glyph::ArrowRight, &TForm1::BButNextClick);
  BButNext->setLayoutDirection(Qt::RightToLeft);  // the glyph right of the caption
  BitBtn3 = AddButton(203, 75, "Use", Glyph::Document, nullptr);
  BitBtn4 = AddButton(355, 134, "Return To Game", Glyph::SheetOfMusic, &TForm1::BitBtn4Click);

  Timer1 = new platform::Timer(this, 50, false, [this] { Timer1Timer(); });

  Screen = std::make_unique<ItemScreen>(*Surface, static_cast<ItemWindow&>(*this));

  Panel2 = new platform::Panel(this);
  Panel2->SetColor(platform::DesktopColor());
  Panel2->SetAlign(platform::Panel::Align::Left);
  Panel2->SetExtent(233);
  REditInventory = new QTextEdit(Panel2);
  REditInventory->setGeometry(15, 16, 201, 249);
  QPalette info = REditInventory->palette();
  info.setColor(QPalette::Base, info.color(QPalette::ToolTipBase));
  info.setColor(QPalette::Text, info.color(QPalette::ToolTipText));
  REditInventory->setPalette(info);
  REditInventory->setPlainText("REditInventory");
  // Tab and Shift+Tab move the focus on, as in any other control; the text stays editable.
  REditInventory->setTabChangesFocus(true);

  Panel1->raise();
  Panel2->raise();
  // The panels' sizes are fixed (the bar's height, the description's width): the picture leaves
  // out what they cover, and the viewport keeps the coordinates of the whole client area.
  View->SetCoveredMargins(QMargins(Panel2->width(), 0, 0, Panel1->height()));
  setTabOrder(BButPrev, BButNext);
  setTabOrder(BButNext, BitBtn3);
  setTabOrder(BitBtn3, BitBtn4);
  setTabOrder(BitBtn4, REditInventory);
  BButPrev->setFocus();

  OnShow = [this] { FormShow(); };
  View->OnDoubleClick = [this] { FormDblClick(); };
}

TForm1::~TForm1() = default;

QPushButton* TForm1::AddButton(int left, int width, const char* caption, Glyph glyph, void (TForm1::*on_click)()) {
  auto* button = new QPushButton(GlyphIcon(glyph), caption, Panel1);
  button->setGeometry(left, 11, width, 25);
  button->setIconSize(QSize(16, 16));
  if (on_click)
    connect(button, &QPushButton::clicked, this, [this, on_click] { platform::Guarded([&] { (this->*on_click)(); }); });
  return button;
}

void TForm1::FormShow() {
  Screen->Show(InventoryViewport(OuterWidth(), OuterHeight(), Panel2->width(), Panel1->height()));
}

// One frame per tick; a frame that a message box inside it let further frames interrupt shows
// nothing at its end (see GlViewSurface::DrawFrame).
void TForm1::Timer1Timer() {
  Surface->DrawFrame([this] { Screen->DrawFrame(); });
}
void TForm1::BButNextClick() { Screen->NextItem(); }
void TForm1::BButPrevClick() { Screen->PreviousItem(); }
void TForm1::FormDblClick() { Screen->ToggleShading(); }
void TForm1::BitBtn4Click() { close(); }

void TForm1::ShowDescription(const char* file_name) { platform::LoadRichEditFile(*REditInventory, file_name); }
void TForm1::StartFrameTimer() { Timer1->SetEnabled(true); }
void TForm1::ShowCaption(const std::string& caption) { SetCaption(caption); }

}  // namespace inventory
