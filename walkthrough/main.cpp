// The walk-through: a walled courtyard to walk through with the arrow keys.

#include <QApplication>
#include <iostream>

#include "platform/program_info.h"
#include "platform/qt/application.h"
#include "walkthrough/Texture.h"
#include "walkthrough/walk_main_form.h"

namespace {

constexpr const char* kUsage =
    "Usage: walkthrough [--help] [--version]\n"
    "Opens a window on a walled courtyard in 3D; walk with the arrow keys, F1/F2 open and close\n"
    "the gates, F3/F4 raise and lower your eye. Needs a display (X11 or Wayland).\n";

}  // namespace

int main(int argc, char** argv) {
  if (auto answered = platform::AnswerInfoOptions(argc, argv, "walkthrough", kUsage, std::cout)) return *answered;
  platform::Application application(argc, argv);
  QApplication::setApplicationName("walkthrough");
  walkthrough::TForm1 form1;
  walkthrough::TForm2 form2(form1);
  form1.SetTestDialog(&form2);
  form1.show();
  return application.Run();
}
