#include "bench/models/mesh_files.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace vivovoz::bench {

namespace {

std::FILE* OpenForWriting(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    std::perror(path.c_str());
    std::abort();
  }
  return file;
}

std::size_t CloseAndMeasure(std::FILE* file, const std::string& path) {
  std::fclose(file);
  return static_cast<std::size_t>(std::filesystem::file_size(path));
}

}  // namespace

MeshFiles::~MeshFiles() {
  std::error_code ignored;
  if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
}

void WriteGridMesh(int side, MeshFiles& files) {
  std::string pattern = (std::filesystem::temp_directory_path() / "vivovoz-bench-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) std::abort();
  files.folder = pattern;
  files.geo = files.folder + "/grid.geo";
  files.obj = files.folder + "/grid.obj";
  files.quads = side * side;

  std::FILE* geo = OpenForWriting(files.geo);
  std::FILE* obj = OpenForWriting(files.obj);
  const int row = side + 1;
  std::fprintf(geo, "Grid of %d quadrilaterals\r\n%d\r\n", files.quads, row * row);
  for (int j = 0; j < row; ++j) {
    for (int i = 0; i < row; ++i) {
      const double x = i * 0.25 - 125.0;
      const double y = ((i * 7 + j * 13) % 97) * 0.0103;
      const double z = j * 0.25 - 125.0;
      std::fprintf(geo, "%.4f %.4f %.4f\r\n", x, y, z);
      std::fprintf(obj, "v %.4f %.4f %.4f\n", x, y, z);
    }
  }
  for (int j = 0; j < side; ++j) {
    for (int i = 0; i < side; ++i) {
      const int a = j * row + i;
      std::fprintf(geo, "4 %d %d %d %d \r\n", a, a + 1, a + row + 1, a + row);
      std::fprintf(obj, "f %d %d %d %d\n", a + 1, a + 2, a + row + 2, a + row + 1);
    }
  }
  files.geo_bytes = CloseAndMeasure(geo, files.geo);
  files.obj_bytes = CloseAndMeasure(obj, files.obj);
}

}  // namespace vivovoz::bench
