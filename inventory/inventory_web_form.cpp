#include "inventory/inventory_web_form.h"

#include "platform/rtf/rich_text_file.h"
#include "platform/tick_count.h"
#include "platform/web/rich_text_html.h"

namespace inventory::web {

namespace {

// The index one page on or back. The index has no bounds; past the integer range it wraps.
int32_t Paged(int32_t index, int32_t step) {
  return static_cast<int32_t>(static_cast<uint32_t>(index) + static_cast<uint32_t>(step));
}

}  // namespace

TForm1::TForm1() : Timer1(50, [this] { Timer1Timer(); }) {
  RVX3DA = std::make_unique<vivovoz::RAVAZazidez>(Surface);
  RVX3DA->SetBack_Red(0.55f);
  RVX3DA->SetBack_Green(0.7f);
  RVX3DA->SetBack_Blue(0.8f);
  RVX3DA->SetSwapTheBuffer(false);
  RVX3DA->SetStart3D(false);
  platform::web::OnCommand("BButPrev", [this] { BButPrevClick(); });
  platform::web::OnCommand("BButNext", [this] { BButNextClick(); });
  platform::web::OnCommand("BitBtn4", [this] { BitBtn4Click(); });
  platform::web::OnCommand("FormDblClick", [this] { FormDblClick(); });
}

void TForm1::ShowDescription(const char* file_name) {
  // Read in full before the box changes: a file that cannot be opened leaves it as it was.
  platform::web::SetControlHtml("REditInventory", platform::RichTextToHtml(platform::rtf::ReadRichTextFile(file_name)));
}

void TForm1::FormShow() {
  StartItemView(*RVX3DA, Item, InventoryViewport(kOuterWidth, kOuterHeight, kDescriptionPanelWidth, kButtonBarHeight));
  ShowDescription(DescriptionFileFor(0));
  LoadItemModels(*RVX3DA);
  Timer1.SetEnabled(true);
  FrameRate.Start(platform::GetTickCount());
}

void TForm1::Timer1Timer() {
  RVX3DA->ClearScene();
  DrawItem();
  RVX3DA->SwapBuffer();
  if (auto caption = FrameRate.CountFrame(platform::GetTickCount())) {
    platform::web::SetCaption(*caption);
    FrameRate.Start(platform::GetTickCount());
  }
}

void TForm1::DrawItem() { inventory::DrawItem(*RVX3DA, Item.ItemIndex, Item.SpinAngle); }

void TForm1::BButNextClick() {
  Item.ItemIndex = Paged(Item.ItemIndex, 1);
  if (const char* file = DescriptionFileFor(Item.ItemIndex)) ShowDescription(file);
}

void TForm1::BButPrevClick() {
  Item.ItemIndex = Paged(Item.ItemIndex, -1);
  if (const char* file = DescriptionFileFor(Item.ItemIndex)) ShowDescription(file);
}

void TForm1::FormDblClick() {
  RVX3DA->SetShading(!SmoothShading);
  SmoothShading = !SmoothShading;
}

// The window closes: the page stops drawing and shows that the program has ended.
void TForm1::BitBtn4Click() {
  Timer1.SetEnabled(false);
  platform::web::SetVisible("Form1", false);
}

}  // namespace inventory::web
