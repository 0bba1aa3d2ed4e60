#pragma once
// A grid mesh of quadrilaterals written as a .geo file and as the same mesh in .obj form, and on
// request as its triangles in a .raw file, for the loader benchmarks.

#include <cstddef>
#include <string>

namespace vivovoz::bench {

struct MeshFiles {
  std::string folder;  // removed by the destructor
  std::string geo;     // CR LF line ends, as the programs' files have them
  std::string obj;     // LF line ends, one "v" per vertex and one "f" per quadrilateral
  std::string raw;     // empty until WriteGridRaw; CR LF line ends, two triangles a quadrilateral
  std::size_t geo_bytes = 0;
  std::size_t obj_bytes = 0;
  std::size_t raw_bytes = 0;
  int side = 0;   // quadrilaterals along each edge
  int quads = 0;

  ~MeshFiles();
};

/// Writes a side x side grid of quadrilaterals ((side + 1)^2 vertices with four-decimal
/// coordinates and a little height noise) into a fresh temporary folder. Aborts when the
/// folder cannot be written.
void WriteGridMesh(int side, MeshFiles& files);

/// Adds the same grid's triangles as a .raw file to the folder of `files` (written by
/// WriteGridMesh). Aborts when it cannot be written.
void WriteGridRaw(MeshFiles& files);

}  // namespace vivovoz::bench
