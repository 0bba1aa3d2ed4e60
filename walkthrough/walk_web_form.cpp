/*
 * Connects the page's menu, timer, keys and test dialog to the shared CourtyardWalk. TForm1 binds
 * its handlers in the constructor and forwards timer, resize and key events to Courtyard, while
 * the detail commands all meet in CheckOnly. TForm2 holds no values of its own: it edits
 * Courtyard.Test through a reference to TForm1, turning values into text with TestTexts and back
 * with ReadTestTexts. The bound handlers capture `this`, so both forms must outlive the page's
 * events, and TForm1 must outlive TForm2.
 */
#include "walkthrough/walk_web_form.h"

#include "platform/number_text.h"

namespace walkthrough::web {

namespace {

using platform::web::OnCommand;

// The order matches the texts from TestTexts: entries 0 to 5 are rewritten by ShowPoints, entry 6
// (Edit7) by ShowIndex.
constexpr const char* kEditIds[7] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7"};

}  // namespace

TForm1::TForm1() : Timer1(50, [this] { Timer1Timer(); }) {
  OnCommand("Highest1", [this] { Highest1Click(); });
  OnCommand("Medium1", [this] { Medium1Click(); });
  OnCommand("Low1", [this] { Low1Click(); });
  OnCommand("Lowest1", [this] { Lowest1Click(); });
  OnCommand("UltraLow1", [this] { UltraLow1Click(); });
  OnCommand("Test1", [this] { Test1Click(); });
  OnCommand("FormClose", [this] { FormClose(); });
  OnCommand("ViewResized", [this] { FormResize(); });
  platform::web::OnKeyDown("Form1", [this](int key) { FormKeyDown(key); });
  // Sets the level and the menu ticks together, before the timer starts asking for frames.
  CheckOnly(DetailLevel::Medium);
  Timer1.SetEnabled(true);
}

void TForm1::FormShow() { Courtyard.Show(kOuterWidth, kOuterHeight); }
void TForm1::Timer1Timer() { Courtyard.DrawFrame(); }
void TForm1::FormResize() { Courtyard.Resize(kOuterWidth, kOuterHeight); }

void TForm1::FormClose() {
  // A repeated request stops here while closing is under way, so Close and CloseWindow are not run
  // a second time.
  if (Courtyard.Closing) return;
  Courtyard.Close();
  // Frames go on behind the close report; the window closes once it is dismissed.
  platform::web::CloseWindow("Form1", [this] { Timer1.SetEnabled(false); });
}
void TForm1::FormKeyDown(int virtual_key) { Courtyard.KeyDown(virtual_key); }
void TForm1::ShowCaption(const std::string& caption) { platform::web::SetCaption(caption); }

void TForm1::CheckOnly(DetailLevel level) {
  Courtyard.Level = level;
  platform::web::SetChecked("Highest1", level == DetailLevel::Highest);
  platform::web::SetChecked("Medium1", level == DetailLevel::Medium);
  platform::web::SetChecked("Low1", level == DetailLevel::Low);
  platform::web::SetChecked("Lowest1", level == DetailLevel::Lowest);
  platform::web::SetChecked("UltraLow1", level == DetailLevel::UltraLow);
}

void TForm1::Highest1Click() { CheckOnly(DetailLevel::Highest); }
void TForm1::Medium1Click() { CheckOnly(DetailLevel::Medium); }
void TForm1::Low1Click() { CheckOnly(DetailLevel::Low); }
void TForm1::Lowest1Click() { CheckOnly(DetailLevel::Lowest); }
void TForm1::UltraLow1Click() { CheckOnly(DetailLevel::UltraLow); }

void TForm1::Test1Click() {
  const auto texts = TestTexts(Courtyard.Test);
  // The fields are filled before the dialog is made visible, so it opens with the walk's present
  // values.
  for (int i = 0; i < 7; ++i) platform::web::SetControlText(kEditIds[i], texts[static_cast<size_t>(i)]);
  platform::web::SetVisible("Form2", true);
}

TForm2::TForm2(TForm1& form1) : form1_(form1) {
  // Leaving Edit1..Edit7 for another control of the dialog converts the texts back.
  for (const char* id : kEditIds)
    platform::web::OnFocusLeft(id, [this](const std::string& to) {
      if (!to.empty()) Edit2Exit();
    });
  OnCommand("UpDown1Up", [this] { UpDown1Click(true); });
  OnCommand("UpDown1Down", [this] { UpDown1Click(false); });
  platform::web::OnKeyDown("Form2", [this](int key) { FormKeyDown(key); });
}

void TForm2::Edit2Exit() {
  std::array<std::string, 7> texts;
  // All seven fields are read whichever one lost the focus, since ReadTestTexts takes the whole
  // set.
  for (int i = 0; i < 7; ++i) texts[static_cast<size_t>(i)] = platform::web::ControlText(kEditIds[i]);
  ReadTestTexts(form1_.Courtyard.Test, texts);
}

void TForm2::ShowIndex() { platform::web::SetControlText("Edit7", TestTexts(form1_.Courtyard.Test)[6]); }

void TForm2::ShowPoints() {
  const auto texts = TestTexts(form1_.Courtyard.Test);
  for (int i = 0; i < 6; ++i) platform::web::SetControlText(kEditIds[i], texts[static_cast<size_t>(i)]);
}

void TForm2::UpDown1Click(bool up) {
  platform::CheckedAdd(form1_.Courtyard.Test.TestIndex, up ? 1 : -1);
  ShowIndex();
}

void TForm2::FormKeyDown(int virtual_key) {
  // Edit7 is refreshed after each key, but the point fields only when the key gave new points, so
  // other keys leave text being typed there alone.
  const bool new_points = ApplyTestKey(form1_.Courtyard.Test, virtual_key);
  ShowIndex();
  if (new_points) ShowPoints();
}

}  // namespace walkthrough::web
