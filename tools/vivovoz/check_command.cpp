// `vivovoz check FILE...`: reads each file as the programs would and says whether it is valid.

#include <iostream>

#include "tools/vivovoz/file_kinds.h"
#include "tools/vivovoz/subcommand.h"
#include "tools/vivovoz/tool_path.h"

namespace vivovoz::tool {

namespace {

void PrintHelp(std::ostream& out) {
  out << "Usage: vivovoz check FILE...\n\n"
         "Reads each file the way the programs read it and prints one line per file:\n"
         "  FILE: ok, V vertices, F faces     (models)\n"
         "  FILE: ok, W x H pixels            (pictures; sides that are not powers of two warn)\n"
         "  FILE: ok, rtf, N paragraphs       (descriptions; or plain text)\n"
         "  FILE:LINE: message                (the first error; no LINE when it concerns the\n"
         "                                     whole file)\n"
         "Files are native paths; names starting with \"c:\" are looked up on the programs' drive.\n"
         "File kinds:\n"
      << FileKindsHelp() << "Exit codes: 0 all valid, 1 some file bad, 2 bad usage.\n";
}

int RunCheck(const std::vector<std::string>& args) {
  if (WantsHelp(args)) {
    PrintHelp(std::cout);
    return kExitOk;
  }
  if (args.empty()) {
    std::cerr << "vivovoz check: no file given\n";
    PrintHelp(std::cerr);
    return kExitBadUsage;
  }
  // Every argument is checked for usage before any file is read. A name of no known kind that is
  // a FIFO, a device or a folder is a bad file rather than bad usage: no kind could read it.
  for (const std::string& file : args) {
    if (file.size() > 1 && file[0] == '-') {
      std::cerr << "vivovoz check: unknown option '" << file << "'\n";
      return kExitBadUsage;
    }
    if (!FindFileKind(file) && !NamesNonRegularFile(file)) {
      std::cerr << "vivovoz check: " << file << ": unknown file kind\n" << FileKindsHelp();
      return kExitBadUsage;
    }
  }
  int exit_code = kExitOk;
  for (const std::string& file : args) {
    const FileKind* kind = FindFileKind(file);
    const FileReport report = kind ? kind->check(file) : NotRegularFileReport();
    if (report.ok) {
      std::cout << file << ": " << report.summary << '\n';
      for (const std::string& warning : report.warnings) std::cerr << file << ": warning: " << warning << '\n';
    } else {
      std::cout << ErrorLine(file, report) << '\n';
      exit_code = kExitBadFile;
    }
  }
  return exit_code;
}

}  // namespace

const Subcommand kCheckCommand = {"check", "validate content files", RunCheck};

}  // namespace vivovoz::tool
