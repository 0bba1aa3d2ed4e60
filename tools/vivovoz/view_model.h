#pragma once
// What `vivovoz view` reads of a model file before it hands the file to the component's loader:
// that it loads at all (with the errors `vivovoz check` gives, naming file and line), its
// bounding box, and its counts for the window caption. No OpenGL here.

#include <cstddef>
#include <optional>
#include <string>

#include "tools/vivovoz/model_convert.h"
#include "tools/vivovoz/view_camera.h"

namespace vivovoz::view {

struct ViewedModel {
  convert::ModelFormat format = convert::ModelFormat::kGeo;
  tool::ModelBounds bounds;   // of every corner of every face, as drawn
  std::size_t vertices = 0;   // .geo: the vertex table; .raw: three per triangle; .obj: "v" lines
  std::size_t faces = 0;      // face lines (.geo), triangles (.raw), "f" lines (.obj)
  std::string geo_text;       // .obj only: the model as the .geo file `vivovoz convert` makes
};

/// The viewer's format for `file` by its ending (.geo, .raw, .obj, any letter case).
std::optional<convert::ModelFormat> ViewedFormatOf(const std::string& file);

/// Reads the model file `file` (a native path, or a "c:" name of the programs' drive), whose
/// ending names one of the three formats. Throws platform::Exception naming `file` and the
/// line: the loaders' errors, and for a .raw file also what its loader passes over silently
/// (a number that is none, a file that cannot be read), as `vivovoz check` reports them; a
/// model without faces is "no faces".
ViewedModel ReadViewedModel(const std::string& file);

}  // namespace vivovoz::view
