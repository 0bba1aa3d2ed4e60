#pragma once
// `walkthrough --watch`: follows the courtyard's models and pictures on the "c:\" drive and
// loads each one again when its file changes, while the program runs (courtyard_reload.h). A
// reload that fails is shown through the application's error report, once per error.

#include <map>
#include <string>

#include "platform/qt/file_watch.h"
#include "walkthrough/courtyard_reload.h"

namespace walkthrough {

/// True when the command line (argv[1..argc-1]) asks for watching: "--watch".
bool WantsWatch(int argc, char** argv);

class DriveWatch {
 public:
  /// Starts following every courtyard file; rvx must outlive the watch.
  explicit DriveWatch(vivovoz::RAVAZazidez& rvx);

 private:
  CourtyardReload reload_;
  platform::FileWatch watch_;
  std::map<std::string, std::string> program_names_;  // native path -> program name
};

}  // namespace walkthrough
