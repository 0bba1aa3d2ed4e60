#pragma once
// `vivovoz convert`: models between Wavefront OBJ, the walk-through's .geo and the inventory's
// .raw, in every direction, so that a model looks the same in the programs as in the modelling
// program it came from (same handedness, same side out).
//
// Through a mesh (model_mesh.h): OBJ coordinates and .raw coordinates are OpenGL's as they
// stand, .geo stores z negated; OBJ faces run counter-clockwise seen from outside, and both
// loaders emit a face's corners in the reverse of their file order. Writing .geo keeps
// triangles and convex quadrilaterals and splits every other face into triangles; writing
// .raw splits every face into triangles (see polygon_split.h). OBJ normals, texture
// coordinates and materials are not carried over: the loaders compute a flat normal per face
// and give each corner fixed texture coordinates.

#include <optional>
#include <string>
#include <string_view>

#include "tools/vivovoz/model_mesh.h"

namespace vivovoz::convert {

enum class ModelFormat { kObj, kGeo, kRaw };

/// The format named by the ending of `file`: ".obj", ".geo" or ".raw", in any letter case;
/// nullopt for any other.
std::optional<ModelFormat> ModelFormatOf(std::string_view file);

/// The ending of `format`, with its dot: ".obj".
const char* ModelFormatExtension(ModelFormat format);

/// The model in `file` (a native path, or a "c:" name of the programs' drive) read as `format`.
/// Throws platform::Exception naming `file` and, where it can, the line: the messages of
/// obj_reader.h and program_model_reader.h, and the text reader's open errors ("File not
/// found" ...).
Mesh ReadModel(const std::string& file, ModelFormat format);

struct ConvertedModel {
  std::string text;          // the whole new file
  std::size_t vertices = 0;  // vertices written (.raw: three per triangle)
  std::size_t faces = 0;     // faces written
  int split_faces = 0;       // faces of the source that were split into triangles
  int fanned_faces = 0;      // of those, faces split as fans past the splitting bounds
  int first_fanned_line = 0;  // the source line of the first of them
};

/// `mesh` as the text of a `format` file. `source_name` goes into the title (.geo) or the
/// comment (.obj). Throws platform::Exception("too many vertices for a .geo file (%d)",
/// source_name) when the mesh has more vertices than the walk-through's loader takes.
ConvertedModel ConvertMesh(const Mesh& mesh, ModelFormat format, std::string_view source_name);

/// Converts file `in` into file `out`, formats chosen by their endings (both must have one of
/// the three and differ). Reads all of `in` before `out` is opened. Throws platform::Exception
/// as ReadModel and ConvertMesh, and, naming `out` (line 0), "cannot write: REASON" when it
/// cannot be written.
ConvertedModel ConvertModelFile(const std::string& in, const std::string& out);

}  // namespace vivovoz::convert
