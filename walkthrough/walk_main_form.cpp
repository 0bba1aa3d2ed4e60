#include "walkthrough/walk_main_form.h"

#include <QMenuBar>

#include "platform/message_box.h"
#include "platform/number_text.h"
#include "platform/exception.h"
#include "platform/tick_count.h"
#include "walkthrough/Texture.h"
#include "walkthrough/courtyard_view.h"

namespace walkthrough {

TForm1::TForm1() {
  ApplyStoredBounds(131, 63, 497, 427);
  SetCaption("Form1");
  SetStoredFont("MS Sans Serif", 8);
  // The window takes the walking keys whichever of its widgets has the focus.
  SetKeyPreview(true);

  View = new platform::GlView(this);
  setCentralWidget(View);
  Surface = std::make_unique<platform::GlViewSurface>(*View);
  RVX = std::make_unique<vivovoz::RAVAZazidez>(*Surface);
  RVX->SetBack_Blue(0.1f);
  RVX->SetSwapTheBuffer(false);
  RVX->SetStart3D(false);

  Detail1 = menuBar()->addMenu("Detail");
  auto add_level = [this](const char* caption, void (TForm1::*handler)()) {
    QAction* item = Detail1->addAction(caption);
    item->setCheckable(true);
    connect(item, &QAction::triggered, this, [this, handler] { platform::Guarded([&] { (this->*handler)(); }); });
    return item;
  };
  Highest1 = add_level("Highest", &TForm1::Highest1Click);
  Medium1 = add_level("Medium", &TForm1::Medium1Click);
  Low1 = add_level("Low", &TForm1::Low1Click);
  Lowest1 = add_level("Lowest", &TForm1::Lowest1Click);
  UltraLow1 = add_level("Ultra-Low", &TForm1::UltraLow1Click);
  Medium1->setChecked(true);
  Test1 = menuBar()->addAction("Test");
  connect(Test1, &QAction::triggered, this, [this] { platform::Guarded([this] { Test1Click(); }); });

  Timer1 = new platform::Timer(this, 50, true, [this] { Timer1Timer(); });

  OnShow = [this] { FormShow(); };
  OnResize = [this] { FormResize(); };
  OnKeyDown = [this](int key) { FormKeyDown(key); };
  OnClose = [this] { FormClose(); };
}

TForm1::~TForm1() = default;

void TForm1::FormShow() {
  Walk = StartWalkState();
  Closing = false;
  TestIndex = 0;
  LightPosition = kLightPosition;
  ShowCourtyard(*RVX, Walk, OuterWidth(), OuterHeight());
  TestPoint1.X = TestPoint1.Y = 0;
  TestPoint2.X = TestPoint2.Y = 0;
  TestPoint3.X = TestPoint3.Y = 0;
  FrameRate.Start(platform::GetTickCount());
}

void TForm1::Timer1Timer() {
  DrawCourtyardFrame(*RVX, Detail(), Walk.GateAngle);
  if (auto caption = FrameRate.CountFrame(platform::GetTickCount())) {
    SetCaption(*caption);
    FrameRate.Start(platform::GetTickCount());
  }
}

void TForm1::FormResize() {
  if (Closing) return;
  RVX->SetViewport(0, 0, OuterWidth(), OuterHeight());
  RVX->SetCamera(Walk.CameraPosition, Walk.CameraRotation);
}

void TForm1::FormKeyDown(int virtual_key) {
  ApplyWalkKey(Walk, virtual_key);
  RVX->SetCamera(Walk.CameraPosition, Walk.CameraRotation);
}

void TForm1::FormClose() {
  Closing = true;
  const vivovoz::TVertex& p = Walk.ViewPoint;
  platform::ShowMessage(platform::FloatToStr(p.X) + " " + platform::FloatToStr(p.Y) + " " + platform::FloatToStr(p.Z));
}

void TForm1::CheckOnly(QAction* item) {
  for (QAction* level : {Highest1, Medium1, Low1, Lowest1, UltraLow1}) level->setChecked(level == item);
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
  const auto texts = TestTexts(*this);
  for (size_t i = 0; i < texts.size(); ++i) test_dialog_->Edit[i + 1]->setText(QString::fromStdString(texts[i]));
}

DetailConditions TForm1::Detail() const {
  return ConditionsFromChecks(Highest1->isChecked(), Medium1->isChecked(), Low1->isChecked(), Lowest1->isChecked(),
                              UltraLow1->isChecked());
}

}  // namespace walkthrough
