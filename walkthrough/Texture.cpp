#include "walkthrough/Texture.h"

#include "platform/number_text.h"
#include "platform/exception.h"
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

  // The controls keep their places whatever the window manager's title bar takes: the client
  // area holds them all with the margin they have on the left.
  const QRect controls = client->childrenRect();
  SetMinimumClientSize(controls.right() + 1 + controls.left(), controls.bottom() + 1 + controls.left());

  OnKeyDown = [this](int key) { FormKeyDown(key); };
  OnActiveControlChange = [this](QWidget* previous, QWidget*) { FocusLeft(previous); };
}

TForm2::~TForm2() = default;

void TForm2::FocusLeft(QWidget* control) {
  for (int i = 1; i <= 7; ++i)
    if (control == Edit[static_cast<size_t>(i)]) {
      Edit2Exit();
      return;
    }
}

void TForm2::Edit2Exit() {
  std::array<std::string, 7> texts;
  for (size_t i = 0; i < texts.size(); ++i) texts[i] = Edit[i + 1]->text().toStdString();
  ReadTestTexts(form1_.Courtyard->Test, texts);
}

void TForm2::UpDown1Click(platform::UpDown::Button button) {
  platform::CheckedAdd(form1_.Courtyard->Test.TestIndex, button == platform::UpDown::Button::Up ? 1 : -1);
  Edit[7]->setText(QString::fromStdString(TestTexts(form1_.Courtyard->Test)[6]));
}

void TForm2::FormKeyDown(int key) {
  const bool new_points = ApplyTestKey(form1_.Courtyard->Test, key);
  const auto texts = TestTexts(form1_.Courtyard->Test);
  Edit[7]->setText(QString::fromStdString(texts[6]));
  if (!new_points) return;
  for (size_t i = 0; i < 6; ++i) Edit[i + 1]->setText(QString::fromStdString(texts[i]));
}

}  // namespace walkthrough
