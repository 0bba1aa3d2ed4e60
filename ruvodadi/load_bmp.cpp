// LoadBMP: decoded pictures kept by file name for the life of the process.
//
// The callers keep the records they get and never release them, and they ask again for the
// same names (a viewer loads an item's picture each time its page comes back). One record per
// name, handed out again on every later call, keeps memory bounded by the number of distinct
// names while every record ever returned stays valid.

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ruvodadi/RUVODadi.h"
#include "ruvodadi/bmp_file.h"

namespace {

struct CachedPicture {
  TLoadedBMP record{0, 0, nullptr};
  std::vector<uint8_t> pixels;
};

// Looked up by string_view, so that asking again for a known name allocates nothing.
struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};
using PictureCache = std::unordered_map<std::string, std::unique_ptr<CachedPicture>, NameHash, std::equal_to<>>;

std::mutex g_cache_mutex;
PictureCache& Cache() {
  static auto* cache = new PictureCache;
  return *cache;  // never destroyed: records must outlive every caller, static ones included
}

// Fills `entry` from the file when it can be read and returns true; leaves it as it was
// otherwise.
bool Fill(CachedPicture& entry, const std::string& name) {
  ruvodadi::DecodedBmp decoded = ruvodadi::ReadBmpFile(name);
  if (!decoded.ok()) return false;
  entry.pixels = std::move(decoded.pixels);
  entry.record = {decoded.width, decoded.height, entry.pixels.data()};
  return true;
}

// The cache entry for `file_name`, made empty when there is none yet.
CachedPicture& EntryFor(const char* file_name) {
  auto found = Cache().find(std::string_view(file_name));
  if (found == Cache().end()) found = Cache().emplace(file_name, std::make_unique<CachedPicture>()).first;
  return *found->second;
}

}  // namespace

extern "C" const TLoadedBMP* LoadBMP(const char* file_name) {
  static const TLoadedBMP kNothing{0, 0, nullptr};
  if (file_name == nullptr) return &kNothing;
  try {
    std::lock_guard<std::mutex> lock(g_cache_mutex);
    CachedPicture& entry = EntryFor(file_name);
    if (entry.record.Pixels == nullptr) Fill(entry, file_name);  // new, or failed before
    return &entry.record;
  } catch (...) {  // out of memory: no exception may leave a C interface
    return &kNothing;
  }
}

extern "C" int ReloadBMP(const char* file_name) {
  if (file_name == nullptr) return 0;
  try {
    std::lock_guard<std::mutex> lock(g_cache_mutex);
    return Fill(EntryFor(file_name), file_name) ? 1 : 0;
  } catch (...) {  // out of memory: no exception may leave a C interface
    return 0;
  }
}
