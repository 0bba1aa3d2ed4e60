#include "tools/vivovoz/obj_reader.h"

#include <tiny_obj_loader.h>

#include <cmath>
#include <istream>
#include <optional>
#include <stdexcept>
#include <streambuf>

#include "component/models/number_tokens.h"
#include "platform/exception.h"

namespace vivovoz::convert {

namespace {

struct Problem {
  std::string message;
  int line = 0;
};

// Keeps the problem on the earliest line.
void Note(std::optional<Problem>& first, std::string message, int line) {
  if (!first || line < first->line) first = Problem{std::move(message), line};
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view SkipBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  return text;
}

// The next blank-separated token of `text`, removed from it; empty at the end.
std::string_view TakeToken(std::string_view& text) {
  text = SkipBlanks(text);
  std::size_t end = 0;
  while (end < text.size() && !IsBlank(text[end])) ++end;
  const std::string_view token = text.substr(0, end);
  text.remove_prefix(end);
  return token;
}

// The lines of the file split as tinyobjloader splits them (at LF, CR or CR LF, a last line
// without a line end included), each cut at its first NUL byte as tinyobjloader sees it.
class LineCursor {
 public:
  explicit LineCursor(std::string_view bytes) : rest_(bytes) {}

  // The next line and its 1-based number; false after the last line.
  bool Next(std::string_view& line, int& number) {
    if (rest_.empty()) return false;
    const std::size_t end = rest_.find_first_of("\r\n");
    line = rest_.substr(0, end);
    if (end == std::string_view::npos) {
      rest_ = {};
    } else {
      rest_.remove_prefix(end + (rest_[end] == '\r' && end + 1 < rest_.size() && rest_[end + 1] == '\n' ? 2 : 1));
    }
    if (const std::size_t nul = line.find('\0'); nul != std::string_view::npos) line = line.substr(0, nul);
    number = ++line_;
    return true;
  }

 private:
  std::string_view rest_;
  int line_ = 0;
};

// Where the "v" and "f" lines that tinyobjloader reports stand, so that what its callbacks
// report can be placed on its line; and the first problem in the text of those lines, which
// tinyobjloader reads past (a number it cannot read becomes 0).
struct LineIndex {
  std::vector<int> vertex_lines;
  std::vector<int> face_lines;  // the "f" lines with at least one corner
  std::optional<Problem> first_problem;
};

void CheckVertexLine(std::string_view rest, int line, std::optional<Problem>& problem) {
  for (int i = 0; i < 3; ++i) {
    const std::string_view token = TakeToken(rest);
    if (token.empty()) return Note(problem, "a vertex needs three coordinates", line);
    float value = 0;
    const models::NumberStatus status = models::ParseReal(token, value);
    if (status == models::NumberStatus::kOverflow)
      return Note(problem, "a coordinate is beyond the range of a float", line);
    if (status != models::NumberStatus::kOk) return Note(problem, "'" + std::string(token) + "' is not a number", line);
  }
}

void CheckFaceLine(std::string_view rest, int line, std::optional<Problem>& problem) {
  for (std::string_view token = TakeToken(rest); !token.empty(); token = TakeToken(rest)) {
    const std::string_view vertex = token.substr(0, token.find('/'));
    int32_t index = 0;
    if (models::ParseInteger(vertex, index) != models::NumberStatus::kOk || index == 0)
      return Note(problem, "'" + std::string(token) + "' is not a vertex index", line);
  }
}

LineIndex IndexLines(std::string_view bytes) {
  LineIndex index;
  LineCursor cursor(bytes);
  std::string_view line;
  int number = 0;
  while (cursor.Next(line, number)) {
    const std::string_view text = SkipBlanks(line);
    if (text.size() < 2 || !IsBlank(text[1])) continue;
    if (text[0] == 'v') {
      index.vertex_lines.push_back(number);
      CheckVertexLine(text.substr(2), number, index.first_problem);
    } else if (text[0] == 'f' && !SkipBlanks(text.substr(2)).empty()) {
      index.face_lines.push_back(number);
      CheckFaceLine(text.substr(2), number, index.first_problem);
    }
  }
  return index;
}

// tinyobjloader reads from a stream; this one reads the bytes in place.
class MemoryBuffer : public std::streambuf {
 public:
  explicit MemoryBuffer(std::string_view bytes) {
    char* begin = const_cast<char*>(bytes.data());  // only ever read
    setg(begin, begin, begin + bytes.size());
  }
};

// What the callbacks build.
struct Reading {
  const LineIndex* lines = nullptr;
  Mesh mesh;
  std::size_t vertex_calls = 0;
  std::size_t face_calls = 0;
  std::optional<Problem> first_problem;
  std::vector<uint32_t> face;  // the corners of the face being read
};

void OnVertex(void* data, tinyobj::real_t x, tinyobj::real_t y, tinyobj::real_t z, tinyobj::real_t) {
  Reading& reading = *static_cast<Reading*>(data);
  const std::size_t i = reading.vertex_calls++;
  const int line = i < reading.lines->vertex_lines.size() ? reading.lines->vertex_lines[i] : 0;
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z))
    Note(reading.first_problem, "a coordinate is beyond the range of a float", line);
  reading.mesh.positions.push_back({x, y, z});
}

void OnFace(void* data, tinyobj::index_t* indices, int count) {
  Reading& reading = *static_cast<Reading*>(data);
  const std::size_t i = reading.face_calls++;
  const int line = i < reading.lines->face_lines.size() ? reading.lines->face_lines[i] : 0;
  if (count < 3)
    return Note(reading.first_problem, "a face needs at least 3 corners, this one has " + std::to_string(count), line);
  const auto so_far = static_cast<int64_t>(reading.mesh.positions.size());
  reading.face.clear();
  for (int k = 0; k < count; ++k) {
    const int index = indices[k].vertex_index;
    if (index == 0) return Note(reading.first_problem, "'0' is not a vertex index", line);
    const int64_t resolved = index > 0 ? int64_t{index} - 1 : so_far + index;
    if (resolved < 0)
      return Note(reading.first_problem,
                  "vertex index " + std::to_string(index) + " reaches before the first vertex (" +
                      std::to_string(so_far) + " vertices so far)",
                  line);
    // Positive indices may name vertices that follow; they are checked once all are read.
    reading.face.push_back(static_cast<uint32_t>(resolved));
  }
  reading.mesh.AddFace(reading.face, line);
}

// Faces that name a vertex the file does not have.
void CheckIndicesInRange(const Mesh& mesh, std::optional<Problem>& problem) {
  for (const MeshFace& face : mesh.faces)
    for (const uint32_t corner : mesh.Corners(face))
      if (corner >= mesh.positions.size()) {
        Note(problem,
             "vertex index " + std::to_string(int64_t{corner} + 1) + " is out of range (" +
                 std::to_string(mesh.positions.size()) + " vertices)",
             face.line);
        break;
      }
}

}  // namespace

Mesh ReadObjMesh(std::string_view bytes, const std::string& name) {
  const LineIndex lines = IndexLines(bytes);

  Reading reading;
  reading.lines = &lines;
  reading.mesh.positions.reserve(lines.vertex_lines.size());
  reading.mesh.faces.reserve(lines.face_lines.size());
  tinyobj::callback_t callbacks;
  callbacks.vertex_cb = OnVertex;
  callbacks.index_cb = OnFace;
  MemoryBuffer buffer(bytes);
  std::istream stream(&buffer);
  std::string warnings, errors;
  // No material reader: "mtllib" lines are skipped, nothing but the one file is opened.
  tinyobj::LoadObjWithCallback(stream, callbacks, &reading, nullptr, &warnings, &errors);
  if (reading.vertex_calls != lines.vertex_lines.size() || reading.face_calls != lines.face_lines.size())
    throw std::logic_error("OBJ line index disagrees with tinyobjloader about " + name);

  std::optional<Problem> problem = lines.first_problem;
  if (reading.first_problem) Note(problem, reading.first_problem->message, reading.first_problem->line);
  CheckIndicesInRange(reading.mesh, problem);
  if (problem) throw platform::Exception(problem->message, name, problem->line);
  if (reading.mesh.faces.empty()) throw platform::Exception("no faces", name);
  return std::move(reading.mesh);
}

}  // namespace vivovoz::convert
