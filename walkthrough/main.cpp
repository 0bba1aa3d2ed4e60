// The walk-through: a walled courtyard to walk through with the arrow keys.

#include <QApplication>
#include <memory>

#include "platform/qt/application.h"
#include "walkthrough/Texture.h"
#include "walkthrough/drive_watch.h"
#include "walkthrough/walk_main_form.h"

int main(int argc, char** argv) {
  platform::Application application(argc, argv);
  QApplication::setApplicationName("walkthrough");
  walkthrough::TForm1 form1;
  walkthrough::TForm2 form2(form1);
  form1.SetTestDialog(&form2);
  // --watch: models and pictures edited on the drive are loaded again while the program runs.
  std::unique_ptr<walkthrough::DriveWatch> watch;
  if (walkthrough::WantsWatch(argc, argv)) watch = std::make_unique<walkthrough::DriveWatch>(*form1.RVX);
  form1.show();
  return application.Run();
}
