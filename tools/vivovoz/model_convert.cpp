/*
 * Converts a model by reading it into a Mesh, which does not depend on the file format, and
 * turning that mesh into the text of the target format. ConvertModelFile runs the steps in order:
 * formats from the endings, ReadModel, ConvertMesh, then the write. Because the write comes last,
 * an input that cannot be read or converted leaves the output file untouched. Failures travel as
 * platform::Exception up to the caller.
 */
#include "tools/vivovoz/model_convert.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "platform/atomic_file.h"
#include "platform/exception.h"
#include "tools/vivovoz/model_writers.h"
#include "tools/vivovoz/obj_reader.h"
#include "tools/vivovoz/polygon_split.h"
#include "tools/vivovoz/program_model_reader.h"
#include "tools/vivovoz/tool_path.h"

namespace vivovoz::convert {

namespace {

// The walk-through's loader takes at most this many vertices (three floats each must fit a
// signed 32-bit byte count).
constexpr std::size_t kMaxGeoVertices = 178956970;

// `ending` must be given in lower case, since only the characters of `text` are lowered. A text
// that consists of the ending alone does not match.
bool EndsWithIgnoringCase(std::string_view text, std::string_view ending) {
  if (text.size() <= ending.size()) return false;
  const std::string_view tail = text.substr(text.size() - ending.size());
  for (std::size_t i = 0; i < ending.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(tail[i])) != ending[i]) return false;
  return true;
}

std::string ReadWholeFile(const std::string& file) {
  // Read through the text reader: the open errors are those `check` and `dump` give.
  return tool::OpenToolFile(file).ReadRest();
}

// The old file stays as it was unless the new one is written whole.
void WriteWholeFile(const std::string& file, const std::string& text) {
  // The write uses the native path, but the exception carries the name as the user typed it.
  const int error = platform::WriteFileAtomically(tool::ToolNativePath(file), text);
  if (error) throw platform::Exception("cannot write: " + platform::WriteErrorText(error), file);
}

// The file name without its folders, for titles and comments.
std::string_view BaseName(std::string_view file) {
  // Accepts both kinds of slash, so "c:\models\a.obj" and "models/a.obj" both give "a.obj".
  const std::size_t slash = file.find_last_of("/\\");
  return slash == std::string_view::npos ? file : file.substr(slash + 1);
}

}  // namespace

std::optional<ModelFormat> ModelFormatOf(std::string_view file) {
  for (const ModelFormat format : {ModelFormat::kObj, ModelFormat::kGeo, ModelFormat::kRaw})
    if (EndsWithIgnoringCase(file, ModelFormatExtension(format))) return format;
  return std::nullopt;
}

const char* ModelFormatExtension(ModelFormat format) {
  switch (format) {
    case ModelFormat::kObj: return ".obj";
    case ModelFormat::kGeo: return ".geo";
    case ModelFormat::kRaw: return ".raw";
  }
  // Reached only with a value outside the enum; the switch covers its three formats.
  return "";
}

Mesh ReadModel(const std::string& file, ModelFormat format) {
  switch (format) {
    case ModelFormat::kObj: return ReadObjMesh(ReadWholeFile(file), file);
    case ModelFormat::kGeo: return ReadGeoMesh(file);
    case ModelFormat::kRaw: return ReadRawMesh(file);
  }
  return {};
}

ConvertedModel ConvertMesh(const Mesh& mesh, ModelFormat format, std::string_view source_name) {
  ConvertedModel result;
  const std::string from = "converted from " + std::string(BaseName(source_name)) + " by vivovoz convert";
  switch (format) {
    case ModelFormat::kObj:
      // OBJ faces may have any number of corners, so the mesh is written unsplit and the split
      // counts stay 0.
      result.text = ObjText(mesh, from);
      result.vertices = mesh.positions.size();
      result.faces = mesh.faces.size();
      break;
    case ModelFormat::kGeo: {
      // Tested before the faces are split, so an oversized model fails early. At 12 bytes a vertex
      // the limit comes to 2147483640 bytes, just under the signed 32-bit maximum of 2147483647;
      // one more vertex would pass it.
      if (mesh.positions.size() > kMaxGeoVertices)
        throw platform::Exception("too many vertices for a .geo file (" + std::to_string(mesh.positions.size()) + ")",
                                  std::string(source_name));
      SplitCount split;
      // LimitCorners fills `split` through its reference parameter, so the counts can be copied
      // only after this call. The vertex and face totals below come from the limited mesh, because
      // that is what gets written.
      const Mesh limited = LimitCorners(mesh, CornerLimit::kConvexQuads, split);
      result.split_faces = split.faces, result.fanned_faces = split.fans, result.first_fanned_line = split.first_fan_line;
      result.text = GeoText(limited, "Model " + from);
      result.vertices = limited.positions.size();
      result.faces = limited.faces.size();
      break;
    }
    case ModelFormat::kRaw: {
      SplitCount split;
      const Mesh limited = LimitCorners(mesh, CornerLimit::kTriangles, split);
      result.split_faces = split.faces, result.fanned_faces = split.fans, result.first_fanned_line = split.first_fan_line;
      result.text = RawText(limited);
      // Triangles in .raw share no vertices: a single quadrilateral with 4 positions becomes 2
      // triangles and counts as 6 vertices.
      result.vertices = 3 * limited.faces.size();
      result.faces = limited.faces.size();
      break;
    }
  }
  return result;
}

ConvertedModel ConvertModelFile(const std::string& in, const std::string& out) {
  const std::optional<ModelFormat> from = ModelFormatOf(in);
  const std::optional<ModelFormat> to = ModelFormatOf(out);
  // RunConvert has already ruled these cases out with clearer messages; the test protects other
  // callers and must precede the dereferences of `from` and `to` below.
  if (!from || !to || *from == *to) throw platform::Exception("convert needs two different model formats", out);
  const Mesh mesh = ReadModel(in, *from);
  ConvertedModel converted = ConvertMesh(mesh, *to, in);
  WriteWholeFile(out, converted.text);
  return converted;
}

}  // namespace vivovoz::convert
