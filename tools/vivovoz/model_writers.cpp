/*
 * Each writer builds a whole model file as one string, vertices and faces in mesh order. The two
 * formats of the programs pass each face through ExchangeFileOrder, while OBJ keeps the mesh's
 * corner order. Faces refer to positions by index in .geo and OBJ, but .raw repeats the
 * coordinates for each corner. The requirements on the mesh are only asserted, so a build with
 * NDEBUG relies on the caller for them.
 */
#include "tools/vivovoz/model_writers.h"

#include <cassert>
#include <charconv>

#include "tools/vivovoz/corner_order.h"

namespace vivovoz::convert {

namespace {

void AppendNumber(std::string& text, float value) {
  // The shortest form of a float fits well within 32 characters, so the error code needs no check.
  // to_chars writes no terminating NUL; result.ptr marks the end.
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  text.append(buffer, result.ptr);
}

void AppendNumber(std::string& text, uint32_t value) {
  char buffer[16];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  text.append(buffer, result.ptr);
}

void AppendPoint(std::string& text, float x, float y, float z) {
  AppendNumber(text, x);
  text += ' ';
  AppendNumber(text, y);
  text += ' ';
  AppendNumber(text, z);
}

// `line` on one line: CR and LF become blanks.
std::string OneLine(std::string_view line) {
  // Replacement is one for one, so a CR LF leaves two blanks. A line end left in would push the
  // rest of the text onto a line of its own and shift what follows.
  std::string text(line);
  for (char& c : text)
    if (c == '\r' || c == '\n') c = ' ';
  return text;
}

}  // namespace

std::string GeoText(const Mesh& mesh, std::string_view title) {
  assert(!mesh.positions.empty());
  std::string text = OneLine(title) + "\r\n";
  AppendNumber(text, static_cast<uint32_t>(mesh.positions.size()));
  text += "\r\n";
  for (const TVertex& p : mesh.positions) {
    AppendPoint(text, p.X, p.Y, -p.Z);
    text += "\r\n";
  }
  for (const MeshFace& face : mesh.faces) {
    assert(face.count == 3 || face.count == 4);
    text += face.count == 4 ? "4 " : "3 ";
    // The array has four places even for a triangle, so the loop stops at face.count. Indices stay
    // zero-based: a quad 0 1 2 3 is written as "4 1 0 3 2 ".
    const std::array<uint32_t, 4> corners = ExchangeFileOrder(mesh.Corners(face));
    for (std::size_t i = 0; i < face.count; ++i) {
      AppendNumber(text, corners[i]);
      text += ' ';
    }
    text += "\r\n";
  }
  return text;
}

std::string RawText(const Mesh& mesh) {
  std::string text;
  for (const MeshFace& face : mesh.faces) {
    assert(face.count == 3);
    const std::array<uint32_t, 4> corners = ExchangeFileOrder(mesh.Corners(face));
    for (std::size_t i = 0; i < 3; ++i) {
      const TVertex& p = mesh.positions[corners[i]];
      AppendPoint(text, p.X, p.Y, p.Z);
      text += "\r\n";
    }
  }
  return text;
}

std::string ObjText(const Mesh& mesh, std::string_view comment) {
  std::string text = "# " + OneLine(comment) + "\n";
  for (const TVertex& p : mesh.positions) {
    text += "v ";
    AppendPoint(text, p.X, p.Y, p.Z);
    text += '\n';
  }
  for (const MeshFace& face : mesh.faces) {
    text += 'f';
    for (const uint32_t corner : mesh.Corners(face)) {
      text += ' ';
      AppendNumber(text, corner + 1);
    }
    text += '\n';
  }
  return text;
}

}  // namespace vivovoz::convert
