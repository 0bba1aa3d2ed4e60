// The walk-through: a walled courtyard to walk through with the arrow keys.

#include <QApplication>

#include "platform/qt/application.h"
#include "walkthrough/Texture.h"
#include "walkthrough/walk_main_form.h"

int main(int argc, char** argv) {
  platform::Application application(argc, argv);
  QApplication::setApplicationName("walkthrough");
  walkthrough::TForm1 form1;
  walkthrough::TForm2 form2(form1);
  form1.SetTestDialog(&form2);
  form1.show();
  return application.Run();
}
