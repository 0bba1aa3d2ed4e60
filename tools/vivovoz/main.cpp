// `vivovoz SUBCOMMAND [ARGS...]`: finds the subcommand by name and runs it.

#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "platform/program_info.h"
#include "tools/vivovoz/subcommand.h"

namespace vivovoz::tool {
namespace {

// Every subcommand; a new one is one more entry here and one more file.
const Subcommand* const kSubcommands[] = {&kCheckCommand, &kDumpCommand, &kRenderCommand, &kConvertCommand,
#if defined(VIVOVOZ_HAVE_VIEW)
                                          &kViewCommand,  // only in builds with the GUI
#endif
};

void PrintUsage(std::ostream& out) {
  out << "Usage: vivovoz SUBCOMMAND [ARGS...]\n       vivovoz --help | --version\n\nSubcommands:\n";
  for (const Subcommand* command : kSubcommands)
    out << "  " << command->name << std::string(10 - std::string(command->name).size(), ' ')
        << command->summary << '\n';
  out << "\n'vivovoz SUBCOMMAND --help' describes one subcommand.\n"
         "Exit codes: 0 ok, 1 bad file, 2 bad usage.\n";
}

}  // namespace

bool WantsHelp(const std::vector<std::string>& args) {
  for (const std::string& arg : args)
    if (arg == "--help" || arg == "-h") return true;
  return false;
}

}  // namespace vivovoz::tool

int main(int argc, char** argv) {
  using namespace vivovoz::tool;
  // Past a file-size limit a write fails (EFBIG) and is reported like any other failed write,
  // instead of the signal ending the tool with its temporary file left behind.
  std::signal(SIGXFSZ, SIG_IGN);
  const std::vector<std::string> all(argv + 1, argv + argc);
  if (all.empty()) {
    PrintUsage(std::cerr);
    return kExitBadUsage;
  }
  if (all[0] == "--help" || all[0] == "-h") {
    PrintUsage(std::cout);
    return kExitOk;
  }
  if (all[0] == "--version") {
    std::cout << "vivovoz " << platform::ReleaseVersion() << '\n';
    return kExitOk;
  }
  for (const Subcommand* command : kSubcommands)
    if (all[0] == command->name) return command->run({all.begin() + 1, all.end()});
  std::cerr << "vivovoz: unknown subcommand '" << all[0] << "'\n\n";
  PrintUsage(std::cerr);
  return kExitBadUsage;
}
