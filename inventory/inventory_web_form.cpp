#include "inventory/inventory_web_form.h"

#include "platform/rtf/rich_text_file.h"
#include "platform/web/rich_text_html.h"

namespace inventory::web {

TForm1::TForm1() : Timer1(50, [this] { Timer1Timer(); }) {
  platform::web::OnCommand("BButPrev", [this] { BButPrevClick(); });
  platform::web::OnCommand("BButNext", [this] { BButNextClick(); });
  platform::web::OnCommand("BitBtn4", [this] { BitBtn4Click(); });
  platform::web::OnCommand("FormDblClick", [this] { FormDblClick(); });
  platform::web::OnCommand("FormClose", [this] { BitBtn4Click(); });
  platform::web::OnCommand("ViewResized", [this] { ViewResized(); });
}

void TForm1::FormShow() {
  Screen.Show(InventoryViewport(kOuterWidth, kOuterHeight, kDescriptionPanelWidth, kButtonBarHeight));
}

void TForm1::Timer1Timer() { Screen.DrawFrame(); }
void TForm1::BButNextClick() { Screen.NextItem(); }
void TForm1::BButPrevClick() { Screen.PreviousItem(); }
void TForm1::FormDblClick() { Screen.ToggleShading(); }

void TForm1::BitBtn4Click() {
  platform::web::CloseWindow("Form1", [this] { Timer1.SetEnabled(false); });
}

void TForm1::ViewResized() {
  // The viewport stays where FormShow put it in window pixels; only the device pixels change,
  // and setting the viewport resets the projection, so the camera follows.
  vivovoz::RAVAZazidez& rvx = *Screen.RVX3DA;
  rvx.SetViewport(rvx.ViewportX(), rvx.ViewportY(), rvx.ViewportWidth(), rvx.ViewportHeight());
  rvx.SetCamera(Screen.Item.CameraPosition, Screen.Item.CameraRotation);
}

void TForm1::ShowDescription(const char* file_name) {
  // Read in full before the box changes: a file that cannot be opened leaves it as it was.
  platform::web::SetControlHtml("REditInventory", platform::RichTextToHtml(platform::rtf::ReadRichTextFile(file_name)));
}

void TForm1::StartFrameTimer() { Timer1.SetEnabled(true); }
void TForm1::ShowCaption(const std::string& caption) { platform::web::SetCaption(caption); }

}  // namespace inventory::web
