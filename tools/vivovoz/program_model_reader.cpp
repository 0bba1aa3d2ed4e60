#include "tools/vivovoz/program_model_reader.h"

#include <array>
#include <bit>
#include <unordered_map>

#include "component/models/geo_parser.h"
#include "component/models/number_tokens.h"
#include "component/models/raw_parser.h"
#include "component/models/recording_sink.h"
#include "platform/exception.h"
#include "tools/vivovoz/corner_order.h"
#include "tools/vivovoz/tool_path.h"

namespace vivovoz::convert {

namespace {

// A number token as the loaders read it; the file has been checked, so a token is a number or
// empty (the end of the file, which reads as 0).
float Coordinate(platform::TextFileReader& reader) {
  float value = 0;
  models::ParseReal(reader.ReadToken(), value);
  return value;
}

// The indices of a face line of a checked file, in line order: the first two characters
// dropped, then each index up to the next blank.
std::array<uint32_t, 4> FaceIndices(std::string_view line, std::size_t count) {
  std::array<uint32_t, 4> indices{};
  std::string_view rest = line.substr(2);
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t blank = rest.find(' ');
    int32_t index = 0;
    models::ParseInteger(rest.substr(0, blank), index);
    indices[i] = index < 0 ? 0 : static_cast<uint32_t>(index);
    rest.remove_prefix(blank + 1);
  }
  return indices;
}

// The structure of a .geo file that ParseGeo has accepted.
Mesh ReadCheckedGeo(platform::TextFileReader& reader) {
  Mesh mesh;
  reader.SkipLine();  // the title
  int32_t count = 0;
  models::ParseInteger(reader.ReadToken(), count);
  reader.SkipLine();
  for (int32_t i = 0; i < count && !reader.AtEof(); ++i) {
    const float x = Coordinate(reader), y = Coordinate(reader), z = Coordinate(reader);
    reader.SkipLine();
    mesh.positions.push_back({x, y, -z});
  }
  while (!reader.AtEof()) {
    const int line_number = reader.Line();
    const std::string_view line = reader.ReadLine();
    if (line.empty() || (line.front() != '3' && line.front() != '4')) continue;
    const std::size_t corners = line.front() == '4' ? 4 : 3;
    const std::array<uint32_t, 4> indices = FaceIndices(line, corners);
    const std::array<uint32_t, 4> face = ExchangeFileOrder(std::span<const uint32_t>(indices).first(corners));
    mesh.AddFace(std::span<const uint32_t>(face).first(corners), line_number);
  }
  return mesh;
}

bool SamePoint(const TVertex& a, const TVertex& b) { return a.X == b.X && a.Y == b.Y && a.Z == b.Z; }

// Gives each distinct position (bit for bit) one index.
class PositionTable {
 public:
  explicit PositionTable(Mesh& mesh) : mesh_(mesh) {}

  uint32_t IndexOf(const TVertex& p) {
    const auto [entry, added] = index_.try_emplace(KeyOf(p), static_cast<uint32_t>(mesh_.positions.size()));
    if (added) mesh_.positions.push_back(p);
    return entry->second;
  }

 private:
  using Key = std::array<uint32_t, 3>;
  static Key KeyOf(const TVertex& p) {
    return {std::bit_cast<uint32_t>(p.X), std::bit_cast<uint32_t>(p.Y), std::bit_cast<uint32_t>(p.Z)};
  }
  struct KeyHash {
    std::size_t operator()(const Key& key) const {
      return (std::size_t{key[0]} * 0x9E3779B1u) ^ (std::size_t{key[1]} * 0x85EBCA77u) ^ (std::size_t{key[2]} * 0xC2B2AE3Du);
    }
  };
  Mesh& mesh_;
  std::unordered_map<Key, uint32_t, KeyHash> index_;
};

}  // namespace

Mesh ReadGeoMesh(const std::string& file) {
  {
    platform::TextFileReader reader = tool::OpenToolFile(file);
    models::NullSink sink;
    models::ParseGeo(reader, 1, false, sink);
  }
  platform::TextFileReader reader = tool::OpenToolFile(file);
  Mesh mesh = ReadCheckedGeo(reader);
  if (mesh.faces.empty()) throw platform::Exception("no faces", file);
  return mesh;
}

Mesh ReadRawMesh(const std::string& file) {
  platform::TextFileReader reader = tool::OpenToolFile(file);
  Mesh mesh;
  PositionTable table(mesh);
  std::array<TVertex, 3> triangle;
  int corner = 0;
  models::CallbackSink sink([&](const models::RecordedCall& call) {
    if (call.kind != models::RecordedCall::Kind::kVertex) return;
    triangle[static_cast<std::size_t>(corner++)] = {call.v[0], call.v[1], call.v[2]};
    if (corner < 3) return;
    corner = 0;
    if (SamePoint(triangle[0], triangle[1]) && SamePoint(triangle[1], triangle[2])) return;
    // Sent C, B, A: the file order is the reverse.
    const uint32_t file_order[3] = {table.IndexOf(triangle[2]), table.IndexOf(triangle[1]), table.IndexOf(triangle[0])};
    const std::array<uint32_t, 4> face = ExchangeFileOrder(file_order);
    mesh.AddFace(std::span<const uint32_t>(face).first(3), 0);
  });
  const models::RawSummary summary = models::ParseRaw(&reader, 1, sink);
  if (summary.first_problem) throw platform::Exception(summary.first_problem->message, file, summary.first_problem->line);
  if (mesh.faces.empty()) throw platform::Exception("no faces", file);
  return mesh;
}

}  // namespace vivovoz::convert
