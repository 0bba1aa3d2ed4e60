#pragma once
// Loading the courtyard's files again while the program runs (`walkthrough --watch`): a changed
// model is compiled into its display list anew, a changed picture is read again into the
// bitmap library's record for its name, which the texture slot sends with its next use. A file
// that does not load leaves the list or picture as it was, and its error is handed out once:
// the same error again (the same broken file touched once more) is not, until a load of that
// file succeeds.

#include <optional>
#include <string>
#include <vector>

#include "component/RVX_Vivovoz.h"
#include "platform/exception.h"

namespace walkthrough {

class CourtyardReload {
 public:
  /// rvx: the program's component, which holds the courtyard's lists; not owned.
  explicit CourtyardReload(vivovoz::RAVAZazidez& rvx) : rvx_(rvx) {}

  /// The program names ("c:\objects\models\Walls.geo", ...) of every model and picture the
  /// courtyard reads.
  static std::vector<std::string> Files();

  /// Loads the courtyard file `program_name` (one of Files()) again. Returns the error to
  /// report when it does not load and that error was not handed out for this file before;
  /// nullopt otherwise. A name the courtyard does not read does nothing.
  std::optional<platform::Exception> Reload(const std::string& program_name);

 private:
  vivovoz::RAVAZazidez& rvx_;
  std::vector<std::pair<std::string, std::string>> reported_;  // file, error text last handed out
};

}  // namespace walkthrough
