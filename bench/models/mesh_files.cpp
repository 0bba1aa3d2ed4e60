/*
 * Writes one deterministic grid in up to three text formats. Each vertex comes from VertexAt, so
 * the .geo, .obj and .raw files describe the same surface. WriteGridMesh must run first: it
 * creates the folder and sets the side that WriteGridRaw reads. The MeshFiles destructor removes
 * the folder with everything in it.
 */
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
  // The size is taken after fclose, since buffered output may reach the file only then.
  return static_cast<std::size_t>(std::filesystem::file_size(path));
}

// The grid's vertex in column i and row j, as every file of the grid gives it.
struct GridVertex {
  double x, y, z;
};
GridVertex VertexAt(int i, int j) {
  // Neighbours lie 0.25 apart, and the remainder keeps heights between 0 and 96 * 0.0103 = 0.9888.
  // Column 1, row 1 gives 20 * 0.0103 = 0.206.
  return {i * 0.25 - 125.0, ((i * 7 + j * 13) % 97) * 0.0103, j * 0.25 - 125.0};
}

}  // namespace

MeshFiles::~MeshFiles() {
  std::error_code ignored;
  // The error_code overload reports a failed removal without throwing out of the destructor.
  if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
}

void WriteGridMesh(int side, MeshFiles& files) {
  std::string pattern = (std::filesystem::temp_directory_path() / "vivovoz-bench-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) std::abort();
  files.folder = pattern;
  files.geo = files.folder + "/grid.geo";
  files.obj = files.folder + "/grid.obj";
  files.side = side;
  files.quads = side * side;

  std::FILE* geo = OpenForWriting(files.geo);
  std::FILE* obj = OpenForWriting(files.obj);
  const int row = side + 1;
  std::fprintf(geo, "Grid of %d quadrilaterals\r\n%d\r\n", files.quads, row * row);
  for (int j = 0; j < row; ++j) {
    for (int i = 0; i < row; ++i) {
      const GridVertex v = VertexAt(i, j);
      std::fprintf(geo, "%.4f %.4f %.4f\r\n", v.x, v.y, v.z);
      std::fprintf(obj, "v %.4f %.4f %.4f\n", v.x, v.y, v.z);
    }
  }
  for (int j = 0; j < side; ++j) {
    for (int i = 0; i < side; ++i) {
      // Vertices are numbered row by row, from 0 in .geo and from 1 in .obj: with side 2, cell (1,
      // 1) has a = 4, giving 4 5 8 7 and 5 6 9 8.
      const int a = j * row + i;
      std::fprintf(geo, "4 %d %d %d %d \r\n", a, a + 1, a + row + 1, a + row);
      std::fprintf(obj, "f %d %d %d %d\n", a + 1, a + 2, a + row + 2, a + row + 1);
    }
  }
  files.geo_bytes = CloseAndMeasure(geo, files.geo);
  files.obj_bytes = CloseAndMeasure(obj, files.obj);
}

void WriteGridRaw(MeshFiles& files) {
  files.raw = files.folder + "/grid.raw";
  std::FILE* raw = OpenForWriting(files.raw);
  const auto corner = [&](int i, int j) {
    const GridVertex v = VertexAt(i, j);
    std::fprintf(raw, "%.4f %.4f %.4f\r\n", v.x, v.y, v.z);
  };
  // Each quadrilateral a, a + 1, a + row + 1, a + row of the .geo file as two triangles.
  for (int j = 0; j < files.side; ++j) {
    for (int i = 0; i < files.side; ++i) {
      corner(i, j);
      corner(i + 1, j);
      corner(i + 1, j + 1);
      corner(i, j);
      corner(i + 1, j + 1);
      corner(i, j + 1);
    }
  }
  files.raw_bytes = CloseAndMeasure(raw, files.raw);
}

}  // namespace vivovoz::bench
