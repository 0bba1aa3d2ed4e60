/*
 * Translates a Windows-style file name into a native path: it picks a starting folder, then
 * resolves one element at a time against what is on disk. The data root is worked out afresh at
 * each call, so a new override or environment value counts from the next name on.
 */
#include "platform/drive_mapping.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace platform {

namespace {

std::string g_root_override;

bool Exists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

std::string ExecutableDir() {
  std::vector<char> buffer(4096);
  // readlink adds no terminator, so the string is built from the returned length.
  const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  if (n <= 0) return ".";
  std::string exe(buffer.data(), static_cast<size_t>(n));
  const auto slash = exe.rfind('/');
  return slash == std::string::npos ? "." : exe.substr(0, slash);
}

// The entry of `dir` whose name equals `name` ignoring ASCII case, or `name` when there is none.
std::string FindCaseInsensitive(const std::string& dir, const std::string& name) {
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return name;
  std::string found = name;
  while (dirent* e = ::readdir(d)) {
    if (::strcasecmp(e->d_name, name.c_str()) == 0) {
      found = e->d_name;
      break;
    }
  }
  ::closedir(d);
  return found;
}

}  // namespace

std::string DataRoot() {
  if (!g_root_override.empty()) return g_root_override;
  if (const char* env = std::getenv("VIVOVOZ_DRIVE_C"); env && *env) return env;
  return ExecutableDir() + "/../share/vivovoz/drive_c";
}

void SetDataRootForTesting(const std::string& root) { g_root_override = root; }

std::string NativePath(const std::string& program_name) {
  std::string rest = program_name;
  for (char& c : rest)
    if (c == '\\') c = '/';

  std::string path;  // the part resolved so far, without a trailing slash
  if (rest.size() >= 2 && (rest[0] == 'c' || rest[0] == 'C') && rest[1] == ':') {
    path = DataRoot();
    rest.erase(0, 2);
  } else if (!rest.empty() && rest[0] == '/') {
    // Empty stands for the root folder: the first candidate becomes "/" plus the element, and the
    // lookup below lists "/" instead.
    path = "";
  } else {
    path = ".";
  }

  size_t start = 0;
  while (start <= rest.size()) {
    size_t end = rest.find('/', start);
    if (end == std::string::npos) end = rest.size();
    const std::string element = rest.substr(start, end - start);
    start = end + 1;
    // Leading, doubled and trailing slashes give empty elements, so "c:\a\\b" becomes <root>/a/b.
    if (element.empty()) continue;
    std::string candidate = path + "/" + element;
    // An exact match wins over a sibling that differs only in case. Once a folder is missing, the
    // elements after it keep their given spelling.
    if (!Exists(candidate)) candidate = path + "/" + FindCaseInsensitive(path.empty() ? "/" : path, element);
    path = candidate;
  }
  // A bare "candle.raw" was resolved as "./candle.raw"; the added prefix is taken off again.
  if (path.rfind("./", 0) == 0 && program_name.rfind("./", 0) != 0) path.erase(0, 2);
  return path;
}

}  // namespace platform
