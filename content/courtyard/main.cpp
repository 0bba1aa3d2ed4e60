// courtyard_content DRIVE_C: writes the walk-through's 23 ".geo" models into
// DRIVE_C/objects/models and its seven ".bmp" pictures into DRIVE_C/objects/textures.
// The output depends on nothing but this program: the same bytes on every run.
// Exit codes: 0 written, 1 a file could not be written, 2 bad usage.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "content/courtyard/models.h"
#include "content/courtyard/pictures.h"

namespace {

bool WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) {
    std::fprintf(stderr, "courtyard_content: cannot write %s\n", path.string().c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || std::string(argv[1]) == "--help") {
    std::fprintf(stderr, "usage: courtyard_content DRIVE_C_FOLDER\n");
    return 2;
  }
  const std::filesystem::path root(argv[1]);
  const auto models = root / "objects" / "models";
  const auto textures = root / "objects" / "textures";
  std::error_code error;
  std::filesystem::create_directories(models, error);
  std::filesystem::create_directories(textures, error);
  for (const auto& file : courtyard::ModelFiles())
    if (!WriteFile(models / file.file_name, file.build().ToGeoText(file.title))) return 1;
  for (const auto& file : courtyard::PictureFiles())
    if (!WriteFile(textures / file.file_name, file.paint().ToBmp())) return 1;
  return 0;
}
