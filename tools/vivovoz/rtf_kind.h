#pragma once
// `check` and `dump` for item descriptions (.rtf), read by the same reader that fills the
// inventory's description panel. check says whether the file is RTF or plain text and counts
// its paragraphs; RTF whose groups are left open or nested too deep is reported as bad, although
// the panel still shows what it can of it. check warns where the panel would be slow or shows
// less than the file holds (a long text laid out while the program runs, a text cut short, very
// long paragraphs or words, very many paragraphs, pictures it cannot show). dump prints the text as the panel shows it, one
// paragraph per line.

#include "tools/vivovoz/file_kinds.h"

namespace vivovoz::tool {

FileReport CheckRtf(const std::string& file);
FileReport DumpRtf(const std::string& file, const DumpOptions& options, std::ostream& out);

}  // namespace vivovoz::tool
