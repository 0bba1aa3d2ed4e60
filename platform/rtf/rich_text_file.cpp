#include "platform/rtf/rich_text_file.h"

#include "platform/drive_mapping.h"
#include "platform/exception.h"
#include "platform/regular_file.h"

namespace platform::rtf {

std::string ReadRichTextFile(const std::string& file_name) {
  const auto cannot_open = [&] { return Exception("Cannot open file " + file_name); };

  // Opened before it is looked at, so the file checked is the file read.
  RegularFile file = RegularFile::Open(NativePath(file_name));
  if (file.Failed() != RegularFile::Failure::kNone) throw cannot_open();

  std::string content;
  char buffer[65536];
  long long count;
  while ((count = file.ReadFully(buffer, sizeof buffer)) > 0) content.append(buffer, static_cast<size_t>(count));
  if (count < 0) throw cannot_open();
  return content;
}

}  // namespace platform::rtf
