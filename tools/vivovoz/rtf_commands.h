#pragma once
// The description-file commands of the content tool: "dump" and "check" for ".rtf" files.
// Both read the file exactly as the inventory's rich edit does (RTF, or plain text otherwise).

#include <ostream>
#include <string>

namespace vivovoz::tool {

/// Writes the text of the description `path` (a program file name, mapped through
/// platform::NativePath) to `out` as the rich edit shows it: one paragraph per line, UTF-8,
/// formatting dropped, a line break inside a paragraph as a line end. Returns 0; when the file
/// cannot be opened, writes "PATH: Cannot open file PATH" to `err` and returns 1.
int DumpRtf(const std::string& path, std::ostream& out, std::ostream& err);

/// Reports how the description `path` reads: "PATH: ok, rtf, N paragraphs" or
/// "PATH: ok, plain text, N paragraphs" on `out` and 0. A damaged RTF file (groups left open at
/// the end, groups nested too deep) is reported on `err`, one "PATH[:LINE]: problem" line per
/// problem, and gives 1; so does a file that cannot be opened ("PATH: Cannot open file PATH").
int CheckRtf(const std::string& path, std::ostream& out, std::ostream& err);

}  // namespace vivovoz::tool
