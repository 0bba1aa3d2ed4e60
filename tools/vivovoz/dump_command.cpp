// `vivovoz dump [--double-sided] [--list N] FILE`: prints, one per line, what the program does
// with the file (for models: every GL call of the loader).

#include <charconv>
#include <iostream>

#include "tools/vivovoz/file_kinds.h"
#include "tools/vivovoz/subcommand.h"
#include "tools/vivovoz/tool_path.h"

namespace vivovoz::tool {

namespace {

void PrintHelp(std::ostream& out) {
  out << "Usage: vivovoz dump [--double-sided] [--list N] FILE\n\n"
         "Models: prints every OpenGL call the program's loader makes for FILE, one per line: the\n"
         "function, then its arguments separated by blanks (enums by name, floats in the\n"
         "shortest text that reads back exactly). When the load fails, the calls made up to\n"
         "and including the clean-up are followed by 'error: MESSAGE', and FILE:LINE: MESSAGE\n"
         "goes to standard error. Pictures: the decoded pixels as a binary PPM. Descriptions:\n"
         "the text as the description panel shows it, one paragraph per line.\n\n"
         "Options:\n"
         "  --double-sided  .geo: also emit every face reversed (ignored by other kinds)\n"
         "  --list N        display-list number (default 1)\n"
         "File kinds:\n"
      << FileKindsHelp() << "Exit codes: 0 ok, 1 bad file, 2 bad usage.\n";
}

int UsageError(const std::string& text) {
  std::cerr << "vivovoz dump: " << text << "\n";
  PrintHelp(std::cerr);
  return kExitBadUsage;
}

// The whole text must be a decimal integer that fits an int: "-3" passes, while "", "+3" and "12x"
// fail. With "12x" the 12 is already stored in `list` when the leftover x is noticed, so a caller
// must not use `list` after a false result.
bool ParseListNumber(const std::string& text, int& list) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), list);
  return error == std::errc() && end == text.data() + text.size();
}

int RunDump(const std::vector<std::string>& args) {
  if (WantsHelp(args)) {
    PrintHelp(std::cout);
    return kExitOk;
  }
  DumpOptions options;
  std::vector<std::string> files;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--double-sided") {
      options.double_sided = true;
    } else if (arg == "--list") {
      // The size test has to come first: it keeps args[i + 1] from being read when --list is the
      // last argument.
      if (i + 1 == args.size() || !ParseListNumber(args[i + 1], options.list))
        return UsageError("--list needs an integer");
      // Steps over the number just parsed, so that "--list 5 a.geo" leaves a.geo as the one file.
      ++i;
    } else if (arg.size() > 1 && arg[0] == '-') {
      return UsageError("unknown option '" + arg + "'");
    } else {
      files.push_back(arg);
    }
  }
  if (files.size() != 1) return UsageError("give exactly one file");
  const std::string& file = files[0];
  const FileKind* kind = FindFileKind(file);
  if (!kind) {
    // As in `check`, an unknown ending is bad usage (exit code 2), unless the name belongs to
    // something that is not a regular file, which counts as a bad file (exit code 1).
    if (!NamesNonRegularFile(file)) return UsageError(file + ": unknown file kind");
    std::cerr << ErrorLine(file, NotRegularFileReport()) << '\n';
    return kExitBadFile;
  }

  // The dump goes straight to standard output while the file is being processed, so output may
  // already have been written when the report says the load failed.
  const FileReport report = kind->dump(file, options, std::cout);
  if (report.ok) return kExitOk;
  // A trace is text and can carry its own error line. For a picture or a description the extra
  // line would become part of the data, so there the error goes to standard error alone.
  if (kind->dump_is_trace) std::cout << "error: " << report.message << '\n';
  // Puts the trace out ahead of the error line when both streams lead to the same terminal or
  // file.
  std::cout.flush();
  std::cerr << ErrorLine(file, report) << '\n';
  return kExitBadFile;
}

}  // namespace

const Subcommand kDumpCommand = {"dump", "print what the programs do with a content file", RunDump};

}  // namespace vivovoz::tool
