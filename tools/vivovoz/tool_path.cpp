#include "tools/vivovoz/tool_path.h"

#include "platform/drive_mapping.h"

namespace vivovoz::tool {

std::string ToolNativePath(const std::string& argument) {
  const bool on_drive_c = argument.size() >= 2 && (argument[0] == 'c' || argument[0] == 'C') &&
                          argument[1] == ':';
  return on_drive_c ? platform::NativePath(argument) : argument;
}

platform::TextFileReader OpenToolFile(const std::string& argument) {
  return platform::TextFileReader::OpenNative(ToolNativePath(argument), argument);
}

}  // namespace vivovoz::tool
