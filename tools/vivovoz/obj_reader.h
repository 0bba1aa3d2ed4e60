#pragma once
// Reading Wavefront OBJ files for the converter, through tinyobjloader.
//
// What is read: "v x y z" (a fourth number, the weight w, or three more, a colour, are ignored)
// and "f" lines of one-based or negative (relative) vertex indices in any of the forms i,
// i/t, i//n and i/t/n. Everything else is ignored: normals, texture coordinates, groups,
// objects, materials, smoothing groups, lines and points. The programs compute their own flat
// normals and fixed texture coordinates per face, so nothing of those could be carried over.

#include <string>
#include <string_view>

#include "tools/vivovoz/model_mesh.h"

namespace vivovoz::convert {

/// The model in `bytes`, the whole content of the OBJ file `name`: every "v" line in order as
/// a position (unused ones included) and every "f" line as a face with its corners in file
/// order. Lines end at LF, CR or CR LF; a NUL byte ends what counts of its line. Throws
/// platform::Exception(message, name, line) for the problem on the earliest line, with the
/// message:
///   "'%s' is not a number"                    a coordinate of a "v" line
///   "a coordinate is beyond the range of a float"
///   "a vertex needs three coordinates"        a "v" line with fewer than three numbers
///   "'%s' is not a vertex index"              a corner of an "f" line whose index is no
///                                             integer, or is 0
///   "a face needs at least 3 corners, this one has %d"
///   "vertex index %d is out of range (%d vertices)"   beyond the last "v" line of the file
///   "vertex index %d reaches before the first vertex (%d vertices so far)"   a negative index
///                                             counting back past the first vertex
///   "no faces" (line 0)                       the file has no "f" line
Mesh ReadObjMesh(std::string_view bytes, const std::string& name);

}  // namespace vivovoz::convert
