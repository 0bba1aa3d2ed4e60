#pragma once
// The text of a model in each format the converter writes. Numbers are written in the
// shortest form that reads back as the same float, so nothing is lost on the way.

#include <string>
#include <string_view>

#include "tools/vivovoz/model_mesh.h"

namespace vivovoz::convert {

/// The .geo file of `mesh`, whose faces must have 3 or 4 corners and which must have at least
/// one position: the title line (`title`, with line ends replaced by blanks), the vertex count,
/// one vertex line "x y -z" per position, and one face line per face, "3 b a c " or
/// "4 b a d c " (see corner_order.h; each index followed by one blank). The walk-through's
/// loader negates z and reverses the corners, so it draws exactly `mesh`. Lines end in CR LF.
std::string GeoText(const Mesh& mesh, std::string_view title);

/// The .raw file of `mesh`, whose faces must all be triangles: per triangle a, b, c the three
/// lines "x y z" of b, a and c (see corner_order.h; the inventory's loader reverses them and
/// draws c, a, b). Lines end in
/// CR LF. Positions no face uses are not written: the format has no place for them.
std::string RawText(const Mesh& mesh);

/// The Wavefront OBJ file of `mesh`: `comment` as a "#" line (line ends replaced by blanks),
/// "v x y z" per position, "f i j k ..." per face with 1-based indices in the mesh's corner
/// order. Lines end in LF.
std::string ObjText(const Mesh& mesh, std::string_view comment);

}  // namespace vivovoz::convert
