#pragma once
// `check` and `dump` for the model files: .geo (walk-through) and .raw (inventory). Both run
// the programs' own parsers; dump prints every GL call the loader makes. A .raw file that the
// program would silently accept with zeros (unreadable, or a number that is none) is reported
// here as a bad file, after the calls the loader makes for it.

#include "tools/vivovoz/file_kinds.h"

namespace vivovoz::tool {

FileReport CheckGeo(const std::string& file);
FileReport DumpGeo(const std::string& file, const DumpOptions& options, std::ostream& out);
FileReport CheckRaw(const std::string& file);
FileReport DumpRaw(const std::string& file, const DumpOptions& options, std::ostream& out);

}  // namespace vivovoz::tool
