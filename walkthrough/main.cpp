// The walk-through: a walled courtyard to walk through with the arrow keys.

#include <QApplication>
#include <iostream>
#include <memory>

#include "platform/program_info.h"
#include "platform/qt/application.h"
#include "platform/qt/desktop_identity.h"
#include "walkthrough/Texture.h"
#include "walkthrough/drive_watch.h"
#include "walkthrough/walk_main_form.h"

namespace {

constexpr const char* kUsage =
    "Usage: walkthrough [--watch] [--help] [--version]\n"
    "Opens a window on a walled courtyard in 3D; walk with the arrow keys, F1/F2 open and close\n"
    "the gates, F3/F4 raise and lower your eye. Needs a display (X11 or Wayland).\n"
    "  --watch  load a model or picture of the drive again when its file changes\n";

}  // namespace

int main(int argc, char** argv) {
  if (auto answered = platform::AnswerInfoOptions(argc, argv, "walkthrough", kUsage, std::cout)) return *answered;
  platform::Application application(argc, argv);
  QApplication::setApplicationName("walkthrough");
  platform::SetDesktopIdentity("vivovoz-walkthrough");
  walkthrough::TForm1 form1;
  walkthrough::TForm2 form2(form1);
  form1.SetTestDialog(&form2);
  // --watch: models and pictures edited on the drive are loaded again while the program runs.
  std::unique_ptr<walkthrough::DriveWatch> watch;
  if (walkthrough::WantsWatch(argc, argv)) watch = std::make_unique<walkthrough::DriveWatch>(*form1.Courtyard->RVX);
  form1.show();
  return application.Run();
}
