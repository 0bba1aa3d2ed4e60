// libFuzzer target: any bytes as an OBJ file. What is accepted must convert into a .geo file
// the walk-through loads without error, a .raw file the inventory reads without a problem, and
// an OBJ file that reads back as the same model.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "component/models/geo_parser.h"
#include "component/models/raw_parser.h"
#include "platform/exception.h"
#include "tools/vivovoz/model_convert.h"
#include "tools/vivovoz/obj_reader.h"

namespace {

using vivovoz::convert::ConvertMesh;
using vivovoz::convert::Mesh;
using vivovoz::convert::ModelFormat;

void Require(bool condition) {
  if (!condition) std::abort();
}

void CheckConversions(const Mesh& mesh) {
  const auto geo = ConvertMesh(mesh, ModelFormat::kGeo, "fuzz.obj");
  auto geo_reader = platform::TextFileReader::FromMemory(geo.text, "fuzz.geo");
  vivovoz::models::NullSink sink;
  const auto geo_summary = vivovoz::models::ParseGeo(geo_reader, 1, false, sink);  // throws on a bad file
  Require(static_cast<std::size_t>(geo_summary.face_lines) == geo.faces);

  const auto raw = ConvertMesh(mesh, ModelFormat::kRaw, "fuzz.obj");
  auto raw_reader = platform::TextFileReader::FromMemory(raw.text, "fuzz.raw");
  const auto raw_summary = vivovoz::models::ParseRaw(&raw_reader, 1, sink);
  Require(!raw_summary.first_problem && static_cast<std::size_t>(raw_summary.triangles) == raw.faces);

  const auto obj = ConvertMesh(mesh, ModelFormat::kObj, "fuzz.obj");
  const Mesh again = vivovoz::convert::ReadObjMesh(obj.text, "again.obj");
  Require(again.positions.size() == mesh.positions.size() && again.corners == mesh.corners);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Mesh mesh;
  try {
    mesh = vivovoz::convert::ReadObjMesh(bytes, "fuzz.obj");
  } catch (const platform::Exception&) {
    return 0;  // bad input is expected
  }
  CheckConversions(mesh);
  return 0;
}
