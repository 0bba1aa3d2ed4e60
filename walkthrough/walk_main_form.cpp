/*
 * Builds the main window and passes its events on to the walk, which does the work on the
 * component. The window also serves the walk as its WalkWindow, so the frame rate comes back as a
 * caption. Menu items carry their detail level as data, and choosing one stores that level for the
 * next frame to read.
 */
#include "walkthrough/walk_main_form.h"

#include <QMenuBar>

#include "platform/exception.h"
#include "walkthrough/Texture.h"

namespace walkthrough {

TForm1::TForm1() {
  ApplyStoredBounds(131, 63, 497, 427);
  SetCaption("Form1");
  SetStoredFont("MS Sans Serif", 8);
  // The window takes the walking keys whichever of its widgets has the focus.
  SetKeyPreview(true);

  View = new platform::GlView(this);
  setCentralWidget(View);
  // The order is fixed: the surface is built on the view, and the walk creates its component on
  // the surface.
  Surface = std::make_unique<platform::GlViewSurface>(*View);
  // WalkWindow is a private base, so the conversion has to be made here inside the class;
  // make_unique could not do it.
  Courtyard = std::make_unique<CourtyardWalk>(*Surface, static_cast<WalkWindow&>(*this));

  Detail1 = menuBar()->addMenu("Detail");
  auto add_level = [this](const char* caption, DetailLevel level, void (TForm1::*handler)()) {
    QAction* item = Detail1->addAction(caption);
    item->setCheckable(true);
    // CheckOnly reads this number back as the level; Low, for example, is stored as 2.
    item->setData(static_cast<int>(level));
    connect(item, &QAction::triggered, this, [this, handler] { platform::Guarded([&] { (this->*handler)(); }); });
    return item;
  };
  Highest1 = add_level("Highest", DetailLevel::Highest, &TForm1::Highest1Click);
  Medium1 = add_level("Medium", DetailLevel::Medium, &TForm1::Medium1Click);
  Low1 = add_level("Low", DetailLevel::Low, &TForm1::Low1Click);
  Lowest1 = add_level("Lowest", DetailLevel::Lowest, &TForm1::Lowest1Click);
  UltraLow1 = add_level("Ultra-Low", DetailLevel::UltraLow, &TForm1::UltraLow1Click);
  // Has to agree with the walk's initial Level. setChecked does not emit triggered, so no click
  // handler runs here.
  Medium1->setChecked(true);
  Test1 = menuBar()->addAction("Test");
  connect(Test1, &QAction::triggered, this, [this] { platform::Guarded([this] { Test1Click(); }); });

  // At 50 ms a tick, five frames take at least about 250 ms, which is how often the caption can
  // change.
  Timer1 = new platform::Timer(this, 50, true, [this] { Timer1Timer(); });

  OnShow = [this] { FormShow(); };
  OnResize = [this] { FormResize(); };
  OnKeyDown = [this](int key) { FormKeyDown(key); };
  OnClose = [this] { FormClose(); };
}

TForm1::~TForm1() = default;

void TForm1::FormShow() { Courtyard->Show(OuterWidth(), OuterHeight()); }
// One frame per tick; a frame that a message box inside it let further frames interrupt shows
// nothing at its end (see GlViewSurface::DrawFrame).
void TForm1::Timer1Timer() {
  Surface->DrawFrame([this] { Courtyard->DrawFrame(); });
}
void TForm1::FormResize() { Courtyard->Resize(OuterWidth(), OuterHeight()); }
void TForm1::FormKeyDown(int virtual_key) { Courtyard->KeyDown(virtual_key); }
void TForm1::FormClose() { Courtyard->Close(); }

void TForm1::CheckOnly(QAction* item) {
  // Clicking a checkable item toggles it, so choosing the current level again would uncheck it;
  // this loop checks it again.
  for (QAction* level : {Highest1, Medium1, Low1, Lowest1, UltraLow1}) level->setChecked(level == item);
  Courtyard->Level = static_cast<DetailLevel>(item->data().toInt());
}

void TForm1::Highest1Click() { CheckOnly(Highest1); }
void TForm1::Medium1Click() { CheckOnly(Medium1); }
void TForm1::Low1Click() { CheckOnly(Low1); }
void TForm1::Lowest1Click() { CheckOnly(Lowest1); }
void TForm1::UltraLow1Click() { CheckOnly(UltraLow1); }

void TForm1::Test1Click() {
  if (!test_dialog_) return;
  test_dialog_->show();
  test_dialog_->raise();
  test_dialog_->activateWindow();
  // Filled in on every Test command, so edits not yet read back into the values are replaced. The
  // Edit array counts from 1: texts[0] goes to Edit[1].
  const auto texts = TestTexts(Courtyard->Test);
  for (size_t i = 0; i < texts.size(); ++i) test_dialog_->Edit[i + 1]->setText(QString::fromStdString(texts[i]));
}

void TForm1::ShowCaption(const std::string& caption) { SetCaption(caption); }

}  // namespace walkthrough
