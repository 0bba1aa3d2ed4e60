#pragma once
// A polygon model as the converter holds it between reading one format and writing another.
// Positions are in the coordinates OpenGL draws them in (right-handed, as OBJ files and most
// modelling programs use); each face lists its corners counter-clockwise as seen from the side
// it faces, which is the side the programs draw (the other side is culled).

#include <cstdint>
#include <span>
#include <vector>

#include "component/vivovoz_types.h"

namespace vivovoz::convert {

struct MeshFace {
  uint32_t first = 0;  // its first corner in Mesh::corners
  uint32_t count = 0;  // its number of corners, at least 3
  int line = 0;        // the line of the source file it came from, 0 when unknown
};

struct Mesh {
  std::vector<TVertex> positions;
  std::vector<uint32_t> corners;  // indices into positions, face after face
  std::vector<MeshFace> faces;

  /// The corner indices of `face`, which must be one of this mesh's faces.
  std::span<const uint32_t> Corners(const MeshFace& face) const {
    return std::span<const uint32_t>(corners).subspan(face.first, face.count);
  }

  /// Appends a face with the corner indices `face_corners` (each below positions.size()).
  void AddFace(std::span<const uint32_t> face_corners, int line) {
    faces.push_back({static_cast<uint32_t>(corners.size()), static_cast<uint32_t>(face_corners.size()), line});
    corners.insert(corners.end(), face_corners.begin(), face_corners.end());
  }
};

}  // namespace vivovoz::convert
