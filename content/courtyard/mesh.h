#pragma once
// A polygon model being built in model coordinates, and its ".geo" text.
//
// Faces are given counter-clockwise as seen from their front (outside). The ".geo" loader emits a
// face's corners in the reverse of their file order and negates each file z, so ToGeoText writes
// every face in reverse and every z negated: the face then shows its front under back-face
// culling. The loader gives each quad's corners fixed texture coordinates, so a quad shows its
// whole picture once: along its first edge (p0 to p1) the picture's s axis, along its second
// edge (p1 to p2) the t axis. Vertices are shared by exact written value.

#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "content/courtyard/vec3.h"

namespace courtyard {

class Mesh {
 public:
  /// Adds the quad p0 p1 p2 p3 (counter-clockwise from the front, planar, convex).
  void Quad(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);
  /// Adds the triangle p0 p1 p2 (counter-clockwise from the front).
  void Triangle(Vec3 p0, Vec3 p1, Vec3 p2);
  /// Adds every face of `other`.
  void Append(const Mesh& other);
  /// The same faces moved by `offset` (a model drawn at a translated origin carries the
  /// opposite offset in its own coordinates).
  Mesh Moved(Vec3 offset) const;

  size_t VertexCount() const { return vertices_.size(); }
  size_t FaceCount() const { return faces_.size(); }

  /// The model as ".geo" text: `title` line, vertex count, "x y z" lines (z negated), face lines
  /// "4 a b c d " / "3 a b c " (each index followed by one blank), every line ending in CR LF.
  /// Numbers carry at most four decimals and never depend on the locale.
  std::string ToGeoText(std::string_view title) const;

 private:
  using Key = std::tuple<long long, long long, long long>;  // coordinates in 1/10000 units
  int VertexIndex(Vec3 p);
  Vec3 Position(int index) const;

  std::vector<Key> vertices_;
  std::map<Key, int> index_of_;
  std::vector<std::vector<int>> faces_;  // corner indices, counter-clockwise from the front
};

}  // namespace courtyard
