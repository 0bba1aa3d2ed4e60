// The walk-through in a web browser: the page (web/walkthrough.html) has fetched the content
// into /drive_c before this runs.

#include <cstdlib>

#include "platform/exception.h"
#include "platform/web/page.h"
#include "walkthrough/walk_web_form.h"

int main() {
  setenv("VIVOVOZ_DRIVE_C", "/drive_c", 0);
  platform::web::InstallMessageDialogs();
  // The forms live as long as the page: the runtime stays up after main returns.
  static walkthrough::web::TForm1 form1;
  static walkthrough::web::TForm2 form2(form1);
  platform::Guarded([] { form1.FormShow(); });
  platform::web::FocusView();
  return 0;
}
