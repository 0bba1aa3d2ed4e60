#pragma once
// A subcommand of the `vivovoz` tool and the exit codes every subcommand uses.

#include <string>
#include <vector>

namespace vivovoz::tool {

enum ExitCode : int {
  kExitOk = 0,
  kExitBadFile = 1,   // some file could not be read or is not valid
  kExitBadUsage = 2,  // unknown subcommand, option or file kind, or missing arguments
};

struct Subcommand {
  const char* name;     // as typed: "check"
  const char* summary;  // one line for `vivovoz --help`
  /// Runs with the arguments after the subcommand's name; prints its own --help; returns an
  /// ExitCode.
  int (*run)(const std::vector<std::string>& args);
};

extern const Subcommand kCheckCommand;
extern const Subcommand kDumpCommand;
extern const Subcommand kRenderCommand;
extern const Subcommand kConvertCommand;
extern const Subcommand kViewCommand;  // builds with the GUI only

/// True when `args` asks for help (--help or -h anywhere).
bool WantsHelp(const std::vector<std::string>& args);

}  // namespace vivovoz::tool
