// The inventory screen: the items turn in a 3D view beside their descriptions. Reads its models,
// pictures and descriptions by bare name from the working directory.

#include <QApplication>

#include "inventory/inventory_main_form.h"
#include "platform/qt/application.h"

int main(int argc, char** argv) {
  platform::Application application(argc, argv);
  QApplication::setApplicationName("inventory");
  inventory::TForm1 form1;
  form1.show();
  return application.Run();
}
