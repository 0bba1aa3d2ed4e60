#include "platform/rtf/rich_text_file.h"

#include <sys/stat.h>

#include <cstdio>
#include <memory>

#include "platform/drive_mapping.h"
#include "platform/exception.h"

namespace platform::rtf {

std::string ReadRichTextFile(const std::string& file_name) {
  const std::string path = NativePath(file_name);
  const auto cannot_open = [&] { return Exception("Cannot open file " + file_name); };

  struct stat info;
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) throw cannot_open();
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) throw cannot_open();

  std::string content;
  char buffer[65536];
  size_t count;
  while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) content.append(buffer, count);
  if (std::ferror(file.get())) throw cannot_open();
  return content;
}

}  // namespace platform::rtf
