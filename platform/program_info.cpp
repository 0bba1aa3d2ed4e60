/*
 * Answers help and version requests by scanning the arguments from left to right and stopping at
 * the first match, so "--version --help" prints only the version.
 */
#include "platform/program_info.h"

namespace platform {

std::string_view ReleaseVersion() { return VIVOVOZ_RELEASE; }

std::optional<int> AnswerInfoOptions(int argc, const char* const* argv, std::string_view program,
                                     std::string_view usage, std::ostream& out) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      out << usage;
      return 0;
    }
    if (arg == "--version") {
      out << program << ' ' << ReleaseVersion() << '\n';
      return 0;
    }
  }
  return std::nullopt;
}

}  // namespace platform
