/*
 * Turns file arguments into native paths, so that testing a file and opening it resolve a name in
 * the same way.
 */
#include "tools/vivovoz/tool_path.h"

#include <filesystem>
#include <system_error>

#include "platform/drive_mapping.h"

namespace vivovoz::tool {

std::string ToolNativePath(const std::string& argument) {
  // The length is tested first, so an empty or one-letter argument is never indexed past its end.
  const bool on_drive_c = argument.size() >= 2 && (argument[0] == 'c' || argument[0] == 'C') &&
                          argument[1] == ':';
  return on_drive_c ? platform::NativePath(argument) : argument;
}

bool NamesNonRegularFile(const std::string& argument) {
  std::error_code error;
  const auto status = std::filesystem::status(ToolNativePath(argument), error);
  // A missing file, or one whose status cannot be read, gives false.
  return !error && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
}

platform::TextFileReader OpenToolFile(const std::string& argument) {
  return platform::TextFileReader::OpenNative(ToolNativePath(argument), argument);
}

}  // namespace vivovoz::tool
