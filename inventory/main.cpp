// The inventory screen: the items turn in a 3D view beside their descriptions. Reads its models,
// pictures and descriptions by bare name from the working directory.

#include <QApplication>
#include <iostream>

#include "inventory/inventory_main_form.h"
#include "platform/program_info.h"
#include "platform/qt/application.h"
#include "platform/qt/desktop_identity.h"

namespace {

constexpr const char* kUsage =
    "Usage: inventory [--help] [--version]\n"
    "Opens the inventory screen: the items turn in a 3D view beside their descriptions; Previous\n"
    "and Next page through them. Reads its models, pictures and descriptions from the working\n"
    "directory. Needs a display (X11 or Wayland).\n";

}  // namespace

int main(int argc, char** argv) {
  if (auto answered = platform::AnswerInfoOptions(argc, argv, "inventory", kUsage, std::cout)) return *answered;
  platform::Application application(argc, argv);
  QApplication::setApplicationName("inventory");
  platform::SetDesktopIdentity("vivovoz-inventory");
  inventory::TForm1 form1;
  form1.show();
  return application.Run();
}
