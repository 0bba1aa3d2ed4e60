// The inventory in a web browser: the page (web/inventory.html) has fetched the content into
// /inventory, which becomes the working directory the programs read bare names from.

#include <unistd.h>

#include "inventory/inventory_web_form.h"
#include "platform/exception.h"
#include "platform/web/page.h"

int main() {
  platform::web::InstallMessageDialogs();
  if (chdir("/inventory") != 0) platform::web::ShowMessageDialog("The inventory's files are missing", true);
  // The form lives as long as the page: the runtime stays up after main returns.
  static inventory::web::TForm1 form1;
  platform::Guarded([] { form1.FormShow(); });
  platform::web::FocusView();
  return 0;
}
