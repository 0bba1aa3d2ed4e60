#include "walkthrough/Texture.h"

#include <QApplication>
#include <random>

#include "platform/number_text.h"
#include "platform/exception.h"
#include "platform/virtual_keys.h"
#include "walkthrough/walk_main_form.h"

namespace walkthrough {

namespace {

struct EditPlace {
  int number, left, top;
};

// In tab order: Edit1..Edit6, Edit7, (UpDown1), Edit8..Edit16.
constexpr EditPlace kEdits[] = {{1, 6, 33},    {2, 70, 33},   {3, 6, 65},    {4, 70, 65},   {5, 6, 97},
                                {6, 70, 97},   {7, 14, 1},    {8, 150, 33},  {9, 150, 65},  {10, 150, 97},
                                {11, 214, 33}, {12, 214, 65}, {13, 214, 97}, {14, 278, 33}, {15, 278, 65},
                                {16, 278, 99}};

std::string Text(float value) { return platform::FloatToStr(value); }

}  // namespace

TForm2::TForm2(TForm1& form1) : platform::Form(&form1), form1_(form1) {
  setAttribute(Qt::WA_QuitOnClose, false);
  // A window of the dialog kind is what the window manager learns to be transient for its
  // owner (WM_TRANSIENT_FOR); modeless still, with the frame buttons of a normal window.
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                 Qt::WindowCloseButtonHint);
  ApplyStoredBounds(200, 108, 381, 155);
  SetCaption("Form2");
  SetStoredFont("MS Sans Serif", 8);
  SetKeyPreview(true);
  auto* client = new QWidget(this);
  setCentralWidget(client);

  QWidget* previous = nullptr;
  for (const EditPlace& place : kEdits) {
    auto* edit = new QLineEdit(client);
    edit->setObjectName(QString("Edit%1").arg(place.number));
    edit->setGeometry(place.left, place.top, 51, 21);
    Edit[static_cast<size_t>(place.number)] = edit;
    if (previous) setTabOrder(previous, edit);
    previous = edit;
  }
  UpDown1 = new platform::UpDown(client, 0, 100, 0);
  UpDown1->setObjectName("UpDown1");
  UpDown1->setGeometry(73, 4, 16, 24);
  UpDown1->OnClick = [this](platform::UpDown::Button b) { UpDown1Click(b); };

  OnKeyDown = [this](int key) { FormKeyDown(key); };
  connect(qApp, &QApplication::focusChanged, this, &TForm2::OnFocusChanged);
}

TForm2::~TForm2() = default;

void TForm2::OnFocusChanged(QWidget* old, QWidget* now) {
  if (!old || !now || now->window() != this) return;  // another window, or nothing, took it
  for (int i = 1; i <= 7; ++i)
    if (old == Edit[static_cast<size_t>(i)]) {
      platform::Guarded([this] { Edit2Exit(); });
      return;
    }
}

void TForm2::Edit2Exit() {
  const auto to_float = [this](int edit) {
    return platform::ToSingle(platform::StrToFloat(Edit[static_cast<size_t>(edit)]->text().toStdString()));
  };
  form1_.TestPoint1.X = to_float(1);
  form1_.TestPoint1.Y = to_float(2);
  form1_.TestPoint2.X = to_float(3);
  form1_.TestPoint2.Y = to_float(4);
  form1_.TestPoint3.X = to_float(5);
  form1_.TestPoint3.Y = to_float(6);
  form1_.TestIndex = platform::StrToInt(Edit[7]->text().toStdString());
}

void TForm2::UpDown1Click(platform::UpDown::Button button) {
  platform::CheckedAdd(form1_.TestIndex, button == platform::UpDown::Button::Up ? 1 : -1);
  Edit[7]->setText(QString::fromStdString(platform::IntToStr(form1_.TestIndex)));
}

void TForm2::FormKeyDown(int key) {
  if (key == platform::VK_RIGHT) platform::CheckedAdd(form1_.TestIndex, 1);
  if (key == platform::VK_LEFT) platform::CheckedAdd(form1_.TestIndex, -1);
  Edit[7]->setText(QString::fromStdString(platform::IntToStr(form1_.TestIndex)));
  if (key != platform::VK_F12) return;
  static std::mt19937 generator;
  generator.seed(std::random_device{}());
  std::uniform_int_distribution<int> pick(0, 2);
  constexpr float kValues[] = {0, 2, -2};
  for (float* value : {&form1_.TestPoint1.X, &form1_.TestPoint1.Y, &form1_.TestPoint2.X, &form1_.TestPoint2.Y,
                       &form1_.TestPoint3.X, &form1_.TestPoint3.Y})
    *value = kValues[pick(generator)];
  Edit[1]->setText(QString::fromStdString(Text(form1_.TestPoint1.X)));
  Edit[2]->setText(QString::fromStdString(Text(form1_.TestPoint1.Y)));
  Edit[3]->setText(QString::fromStdString(Text(form1_.TestPoint2.X)));
  Edit[4]->setText(QString::fromStdString(Text(form1_.TestPoint2.Y)));
  Edit[5]->setText(QString::fromStdString(Text(form1_.TestPoint3.X)));
  Edit[6]->setText(QString::fromStdString(Text(form1_.TestPoint3.Y)));
}

}  // namespace walkthrough
