#pragma once
// Reading a description file the way the rich edit's file load opens it.

#include <string>

namespace platform::rtf {

/// The whole content of the file the program calls `file_name` ("Shield.rtf", "c:\...\x.rtf"),
/// opened through platform::NativePath. A file that is missing, is not a regular file or cannot
/// be read raises platform::Exception with the message "Cannot open file " + file_name (the name
/// as given) and no file or line of its own, since the message already names the file.
std::string ReadRichTextFile(const std::string& file_name);

}  // namespace platform::rtf
