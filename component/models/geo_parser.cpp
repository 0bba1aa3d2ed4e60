#include "component/models/geo_parser.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "component/models/number_tokens.h"
#include "component/models/unit_normal.h"
#include "component/models/vertex_run.h"
#include "component/models/vertex_table.h"
#include "platform/exception.h"

namespace vivovoz::models {

namespace {

// The table's size in bytes (three floats a vertex) must fit a signed 32-bit integer.
constexpr int32_t kMaxVertexCount = 178956970;
// Index times three floats must fit a signed 32-bit integer.
constexpr int32_t kMaxIndexMagnitude = 715827882;
// Vertex records in at least this many buffered bytes are read on two threads: about 10,000
// records, enough to pay for starting a thread many times over.
constexpr std::size_t kTwoThreadRunBytes = std::size_t{256} << 10;

// One corner as emitted: which of A, B, C, D, and its texture coordinates.
struct Corner {
  int which;
  float s, t;
};

constexpr Corner kQuadFront[] = {{3, 0, 0}, {2, -1, 0}, {1, -1, -1}, {0, 0, -1}};
constexpr Corner kQuadBack[] = {{0, -1, 0}, {1, -1, -1}, {2, 0, -1}, {3, 0, 0}};
constexpr Corner kTriangleFront[] = {{2, 0.5f, 0}, {1, 0, -1}, {0, 1, -1}};
constexpr Corner kTriangleBack[] = {{0, 0.5f, 0}, {1, 0, -1}, {2, 1, -1}};

using Corners = std::array<const TVertex*, 4>;  // A, B, C and (for a quadrilateral) D

// `bytes` up to the first end-of-file mark (byte 26), if there is one.
std::string_view UpToEndOfFileMark(std::string_view bytes) { return bytes.substr(0, bytes.find('\x1a')); }

// The whole lines at the start of `bytes`: up to the last line end that the bytes hold all of
// (a CR at the very end may be the start of a CR LF). Empty when there is no such line end.
std::string_view WholeLines(std::string_view bytes) {
  if (bytes.empty()) return {};
  if (bytes.back() == '\n') return bytes;
  const std::size_t last = bytes.size() < 2 ? std::string_view::npos : bytes.find_last_of("\r\n", bytes.size() - 2);
  return last == std::string_view::npos ? std::string_view() : bytes.substr(0, last + 1);
}

class GeoParser {
 public:
  GeoParser(platform::TextFileReader& reader, bool double_sided, ModelSink& sink, VertexTableReading reading)
      : reader_(reader), sink_(sink), double_sided_(double_sided), reading_(reading) {}

  GeoSummary Run(int list);

  // After a failure: ends what Run left open on the sink.
  void EndOpenCalls();

 private:
  [[noreturn]] void Fail(const std::string& message, int line) const {
    throw platform::Exception(message, reader_.Name(), line);
  }

  float ReadCoordinate();
  int32_t ReadVertexCount(int& line);
  TVertex ReadVertexLine();
  void ReadVertexTable(int32_t count, int count_line);
  bool ReadVertexRunFromBuffer(int32_t count);
  void DrawFaceLine(std::string_view line, int line_number);
  const TVertex& TakeIndexedVertex(std::string_view& rest, int line_number);
  // The normal (of A, B, C, or of C, B, A when reversed) and the corners in `order`.
  void SendNormalAndCorners(const Corners& corners, std::span<const Corner> order, bool reversed);

  platform::TextFileReader& reader_;
  ModelSink& sink_;
  const bool double_sided_;
  const VertexTableReading reading_;
  VertexTable vertices_;
  bool in_list_ = false;
  bool in_primitive_ = false;
};

float GeoParser::ReadCoordinate() {
  const std::string_view token = reader_.ReadToken();
  float value = 0;  // the end of the file reads as 0
  if (token.empty()) return value;
  const NumberStatus status = ParseReal(token, value);
  if (status != NumberStatus::kOk) Fail(NumberErrorText(status), reader_.Line());
  return value;
}

int32_t GeoParser::ReadVertexCount(int& line) {
  const std::string_view token = reader_.ReadToken();
  line = reader_.Line();
  int32_t count = 0;
  if (!token.empty() && ParseInteger(token, count) != NumberStatus::kOk)
    Fail("Invalid numeric input", line);
  reader_.SkipLine();
  return count;
}

TVertex GeoParser::ReadVertexLine() {
  const float x = ReadCoordinate();
  const float y = ReadCoordinate();
  const float z = ReadCoordinate();
  reader_.SkipLine();
  return {x, y, -z};
}

void GeoParser::ReadVertexTable(int32_t count, int count_line) {
  const TVertex first = ReadVertexLine();
  if (count > kMaxVertexCount) Fail("Integer overflow", count_line);
  if (count < 1) Fail("Vertex count " + std::to_string(count) + " is less than 1", count_line);
  // Sized from the count, but never beyond what the rest of the file can hold.
  const std::size_t room = reader_.RemainingBytesBound() / kShortestVertexRecord + 1;
  vertices_.Reserve(std::min(static_cast<std::size_t>(count), room));
  vertices_.Append(first);
  // Once the file has ended every further vertex reads as 0 and no face can follow, so the
  // rest of the table would never be used.
  while (vertices_.Size() < static_cast<std::size_t>(count) && !reader_.AtEof())
    if (!ReadVertexRunFromBuffer(count)) vertices_.Append(ReadVertexLine());
}

// Reads the whole vertex records among the buffered whole lines before any end-of-file mark in
// bulk (on two threads when there are many), as ReadVertexLine would one by one; with
// kCheckFirst only checks them, the table keeping their bytes to convert them when a face needs
// them. False when it read none: no whole line is buffered, or the next record does not end in
// them.
bool GeoParser::ReadVertexRunFromBuffer(int32_t count) {
  const std::string_view lines = WholeLines(UpToEndOfFileMark(reader_.Buffered()));
  if (lines.empty()) return false;

  const std::size_t wanted = static_cast<std::size_t>(count) - vertices_.Size();
  const bool two_threads = lines.size() >= kTwoThreadRunBytes;
  const VertexRun run = reading_ == VertexTableReading::kConvertFirst
                            ? vertices_.ReadRun(lines, wanted, two_threads)
                            : vertices_.CheckRun(lines, wanted, two_threads);
  if (run.error) Fail(run.error->message, reader_.Line() + run.error->line - 1);
  reader_.Skip(run.bytes, run.line_ends);
  return run.bytes > 0;
}

// The common index: one to nine digits and the blank after them, taken off `rest`. False,
// leaving `rest`, for anything else.
bool TakePlainIndex(std::string_view& rest, int32_t& index) {
  std::size_t n = 0;
  int32_t value = 0;
  for (; n < 9 && n < rest.size() && rest[n] >= '0' && rest[n] <= '9'; ++n)
    value = value * 10 + (rest[n] - '0');
  if (n == 0 || n == rest.size() || rest[n] != ' ') return false;
  rest.remove_prefix(n + 1);
  index = value;
  return true;
}

const TVertex& GeoParser::TakeIndexedVertex(std::string_view& rest, int line_number) {
  int32_t index = 0;
  if (!TakePlainIndex(rest, index)) {
    // The index text runs up to the next blank; without one it is empty.
    std::string_view text;
    if (const auto blank = rest.find(' '); blank != std::string_view::npos) {
      text = rest.substr(0, blank);
      rest.remove_prefix(blank + 1);
    }
    if (ParseInteger(text, index) != NumberStatus::kOk)
      Fail("'" + std::string(text) + "' is not a valid integer value", line_number);
  }
  if (index > kMaxIndexMagnitude || index < -kMaxIndexMagnitude) Fail("Integer overflow", line_number);
  if (index < 0) index = 0;
  if (static_cast<std::size_t>(index) >= vertices_.Size())
    Fail("Vertex index " + std::to_string(index) + " is out of range (" +
             std::to_string(vertices_.Size()) + " vertices)",
         line_number);
  return vertices_.At(static_cast<std::size_t>(index));
}

void GeoParser::SendNormalAndCorners(const Corners& corners, std::span<const Corner> order,
                                     bool reversed) {
  const TVertex& a = *corners[0];
  const TVertex& b = *corners[1];
  const TVertex& c = *corners[2];
  TVertex n;
  if (reversed)
    UnitNormal(c, b, a, n);
  else
    UnitNormal(a, b, c, n);
  sink_.Normal(-n.X, -n.Y, -n.Z);
  for (const Corner& corner : order) {
    const TVertex& v = *corners[static_cast<std::size_t>(corner.which)];
    sink_.TexCoord(corner.s, corner.t);
    sink_.Vertex(v.X, v.Y, v.Z);
  }
}

void GeoParser::DrawFaceLine(std::string_view line, int line_number) {
  const bool quad = line.front() == '4';
  const Primitive primitive = quad ? Primitive::kQuads : Primitive::kPolygon;
  // The face's primitive is open while its indices are read: an index error arises inside it.
  sink_.Begin(primitive);
  in_primitive_ = true;
  std::string_view rest = line.size() > 2 ? line.substr(2) : std::string_view();
  Corners corners{};
  const std::size_t count = quad ? 4 : 3;
  for (std::size_t i = 0; i < count; ++i) corners[i] = &TakeIndexedVertex(rest, line_number);
  SendNormalAndCorners(corners, quad ? std::span<const Corner>(kQuadFront) : kTriangleFront, false);
  sink_.End();
  in_primitive_ = false;

  if (!double_sided_) return;
  sink_.Begin(primitive);
  SendNormalAndCorners(corners, quad ? std::span<const Corner>(kQuadBack) : kTriangleBack, true);
  sink_.End();
}

GeoSummary GeoParser::Run(int list) {
  GeoSummary summary;
  reader_.SkipLine();  // the title
  int count_line = 0;
  summary.vertex_count = ReadVertexCount(count_line);
  ReadVertexTable(summary.vertex_count, count_line);

  sink_.BeginList(list);
  in_list_ = true;
  while (!reader_.AtEof()) {
    const int line_number = reader_.Line();
    const std::string_view line = reader_.ReadLine();
    if (line.empty() || (line.front() != '4' && line.front() != '3')) continue;
    DrawFaceLine(line, line_number);
    ++summary.face_lines;
  }
  sink_.EndList();
  in_list_ = false;
  return summary;
}

void GeoParser::EndOpenCalls() {
  if (in_primitive_) sink_.End();
  if (in_list_) sink_.EndList();
  in_primitive_ = in_list_ = false;
}

}  // namespace

GeoSummary ParseGeo(platform::TextFileReader& reader, int list, bool double_sided, ModelSink& sink,
                    VertexTableReading reading) {
  GeoParser parser(reader, double_sided, sink, reading);
  try {
    return parser.Run(list);
  } catch (...) {
    parser.EndOpenCalls();
    throw;
  }
}

}  // namespace vivovoz::models
