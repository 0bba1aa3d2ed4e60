#pragma once
// Runs a file kind's check or dump as the tool's subcommands do, capturing what they print.

#include <sstream>
#include <string>

#include "tools/vivovoz/file_kinds.h"

namespace vivovoz::testing {
using tool::DumpOptions;
using tool::ErrorLine;
using tool::FileReport;
}  // namespace vivovoz::testing

namespace vivovoz::testing {

struct Printed {
  int code;         // the exit code the subcommand returns
  std::string out;  // standard output
  std::string err;  // standard error
};

/// What `vivovoz check FILE` prints for one file of this kind.
inline Printed Check(FileReport (*check)(const std::string&), const std::string& file) {
  const FileReport report = check(file);
  Printed printed{report.ok ? 0 : 1, "", ""};
  if (!report.ok) {
    printed.out = ErrorLine(file, report) + "\n";
    return printed;
  }
  printed.out = file + ": " + report.summary + "\n";
  for (const std::string& warning : report.warnings) printed.err += file + ": warning: " + warning + "\n";
  return printed;
}

/// What `vivovoz dump FILE` prints for a kind whose dump is data, not a trace.
inline Printed Dump(FileReport (*dump)(const std::string&, const DumpOptions&, std::ostream&), const std::string& file) {
  std::ostringstream out;
  const FileReport report = dump(file, DumpOptions{}, out);
  return {report.ok ? 0 : 1, out.str(), report.ok ? "" : ErrorLine(file, report) + "\n"};
}

}  // namespace vivovoz::testing
