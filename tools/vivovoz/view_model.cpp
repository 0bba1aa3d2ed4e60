#include "tools/vivovoz/view_model.h"

#include <string_view>

#include "platform/exception.h"

namespace vivovoz::view {

std::optional<convert::ModelFormat> ViewedFormatOf(const std::string& file) {
  return convert::ModelFormatOf(file);
}

ViewedModel ReadViewedModel(const std::string& file) {
  const std::optional<convert::ModelFormat> format = ViewedFormatOf(file);
  if (!format) throw platform::Exception("not a .geo, .raw or .obj model", file);
  const convert::Mesh mesh = convert::ReadModel(file, *format);
  ViewedModel model;
  model.format = *format;
  model.bounds = tool::BoundsOfFaces(mesh);  // ReadModel refuses a model without faces
  model.faces = mesh.faces.size();
  // The .raw mesh shares equal positions; the file has three lines per triangle.
  model.vertices = *format == convert::ModelFormat::kRaw ? 3 * mesh.faces.size() : mesh.positions.size();
  if (*format == convert::ModelFormat::kObj) model.geo_text = convert::ConvertMesh(mesh, convert::ModelFormat::kGeo, file).text;
  return model;
}

}  // namespace vivovoz::view
