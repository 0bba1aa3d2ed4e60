/*
 * Connects file changes on the drive to the courtyard's reloader. Each courtyard file is watched
 * under its native path, and a reported path is mapped back to the program name that the reloader
 * compares.
 */
#include "walkthrough/drive_watch.h"

#include <cstring>

#include "platform/drive_mapping.h"
#include "platform/exception.h"

namespace walkthrough {

bool WantsWatch(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--watch") == 0) return true;
  return false;
}

DriveWatch::DriveWatch(vivovoz::RAVAZazidez& rvx) : reload_(rvx) {
  for (const std::string& name : CourtyardReload::Files()) {
    const std::string native = platform::NativePath(name);
    program_names_[native] = name;
    watch_.Add(native);
  }
  // The handler captures this, so the object must stay where it was built.
  watch_.OnChanged = [this](const std::vector<std::string>& changed) {
    for (const std::string& path : changed) {
      const auto name = program_names_.find(path);
      if (name == program_names_.end()) continue;
      if (auto error = reload_.Reload(name->second)) platform::ReportException(*error);
    }
  };
}

}  // namespace walkthrough
