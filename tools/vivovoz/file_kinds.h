#pragma once
// The kinds of content file the tool reads, chosen by file extension, and what `check` and
// `dump` do with each. A new kind is one more entry in the table of file_kinds.cpp.

#include <ostream>
#include <string>
#include <vector>

namespace vivovoz::tool {

/// The outcome of reading one file.
struct FileReport {
  bool ok = true;
  std::string summary;  // when ok: what `check` prints after "FILE: " ("ok, 4 vertices, 1 faces")
  std::string message;  // when not ok: the error text
  int line = 0;         // when not ok: its line, 0 when it concerns the whole file
  std::vector<std::string> warnings;  // things worth fixing that do not make the file bad
};

/// Options of `dump`; a kind uses those that apply to it and ignores the others.
struct DumpOptions {
  int list = 1;               // display-list number
  bool double_sided = false;  // .geo: emit every face a second time, reversed
};

struct FileKind {
  const char* extension;  // lower case, with its dot: ".geo"
  const char* what;       // one line for --help: "geometry model (walk-through)"
  /// Reads `file` (as the tool's user gave it) completely and reports on it.
  FileReport (*check)(const std::string& file);
  /// Writes what the program does with `file` to `out`, and reports.
  FileReport (*dump)(const std::string& file, const DumpOptions& options, std::ostream& out);
  /// True when dump writes a trace, one line per step, that a failed load ends with
  /// "error: MESSAGE"; false when it writes data (a picture, a text) that must stay clean.
  bool dump_is_trace;
};

/// The kinds, in the order --help lists them.
const std::vector<FileKind>& FileKinds();

/// The kind whose extension ends `file` (case-insensitive), or nullptr.
const FileKind* FindFileKind(const std::string& file);

/// The report on a name of no known kind that is no regular file (see NamesNonRegularFile).
FileReport NotRegularFileReport();

/// "FILE:LINE: message", or "FILE: message" for an error of the whole file.
std::string ErrorLine(const std::string& file, const FileReport& report);

/// Lines for --help: "  .geo  geometry model (walk-through)" for each kind.
std::string FileKindsHelp();

}  // namespace vivovoz::tool
