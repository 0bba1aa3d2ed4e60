#pragma once
// Files named on the tool's command line are native paths, except those that start with "c:",
// which are the programs' own names for files on their drive.

#include <string>

#include "platform/text_file_reader.h"

namespace vivovoz::tool {

/// `argument` unchanged, or its mapping through the "c:" drive when it starts with "c:".
std::string ToolNativePath(const std::string& argument);

/// True when the file the user named exists (following links) and is no regular file: a FIFO, a
/// device, a socket or a folder. Such a name is reported as a bad file whatever its extension,
/// since no content can be read from it.
bool NamesNonRegularFile(const std::string& argument);

/// Opens the file the user named; errors carry `argument` as the file name (see
/// platform::TextFileReader::OpenNative for the messages).
platform::TextFileReader OpenToolFile(const std::string& argument);

}  // namespace vivovoz::tool
