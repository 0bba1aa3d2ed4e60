#pragma once
// Writing a mesh as a ".raw" triangle file: three corner lines per triangle, "x y z" with CR LF
// line ends, numbers in the C locale's notation.
//
// The loader emits the corners of each triangle in the reverse of their file order and takes
// counter-clockwise corners as the front. A triangle is therefore written clockwise as seen
// from outside (its corners c, b, a), so that what is drawn faces outwards.

#include <string>

#include "content/inventory_models/mesh.h"

namespace inventory_content {

/// The file text for `mesh`; coordinates rounded to 1e-4.
std::string RawFileText(const Mesh& mesh);

/// Writes RawFileText(mesh) to `path`; raises std::runtime_error naming the path on failure.
void WriteRawFile(const std::string& path, const Mesh& mesh);

}  // namespace inventory_content
