/*
 * Ties each content file extension to the functions that check and dump such a file, and derives
 * the lookup and the help lines from that one table. The subcommands ask FindFileKind for an entry
 * and call through its function pointers. The resulting FileReport, or the fixed one for a name
 * that is not a regular file, becomes a printable line in ErrorLine.
 */
#include "tools/vivovoz/file_kinds.h"

#include <algorithm>
#include <cctype>

#include "tools/vivovoz/bmp_kind.h"
#include "tools/vivovoz/model_kinds.h"
#include "tools/vivovoz/rtf_kind.h"

namespace vivovoz::tool {

const std::vector<FileKind>& FileKinds() {
  // Built on the first call and kept until the program ends, so the pointers FindFileKind returns
  // into it stay valid.
  static const std::vector<FileKind> kinds = {
      {".geo", "geometry model (walk-through)", CheckGeo, DumpGeo, true},
      {".raw", "triangle model (inventory)", CheckRaw, DumpRaw, true},
      {".bmp", "picture (dump: binary PPM, rows bottom first as textures get them)", CheckBmp, DumpBmp, false},
      {".rtf", "item description (dump: the text, one paragraph per line)", CheckRtf, DumpRtf, false},
  };
  return kinds;
}

const FileKind* FindFileKind(const std::string& file) {
  std::string lower = file;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const FileKind& kind : FileKinds()) {
    const std::string extension = kind.extension;
    // The name must be longer than the extension, so a file called just ".geo" has no kind.
    if (lower.size() > extension.size() &&
        lower.compare(lower.size() - extension.size(), extension.size(), extension) == 0)
      return &kind;
  }
  return nullptr;
}

FileReport NotRegularFileReport() {
  FileReport report;
  report.ok = false;
  report.message = "not a regular file";
  return report;
}

std::string ErrorLine(const std::string& file, const FileReport& report) {
  if (report.line <= 0) return file + ": " + report.message;
  return file + ":" + std::to_string(report.line) + ": " + report.message;
}

std::string FileKindsHelp() {
  std::string text;
  for (const FileKind& kind : FileKinds()) text += std::string("  ") + kind.extension + "  " + kind.what + "\n";
  return text;
}

}  // namespace vivovoz::tool
