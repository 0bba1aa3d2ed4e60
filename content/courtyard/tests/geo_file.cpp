/*
 * Reads ".geo" text into a GeoModel and counts the solids of such a model around a point. ParseGeo
 * cuts the text into lines, takes the vertex count from the second one, then that many vertices,
 * and treats the rest as faces; it stops at the first breach, leaving the model partly filled. It
 * also settles the corner order and index range that SolidsContaining relies on, so only a model
 * that parsed successfully should be passed on.
 */
#include "content/courtyard/tests/geo_file.h"

#include <charconv>
#include <cmath>

namespace courtyard::testing {
namespace {

// "a\r\nb\r\n" and "a\r\nb" both give the lines a and b; only the flag tells them apart. Empty
// text gives no lines and a true flag.
std::vector<std::string> SplitCrLf(const std::string& text, bool& ends_with_line_end) {
  std::vector<std::string> lines;
  size_t start = 0;
  ends_with_line_end = false;
  while (start < text.size()) {
    const size_t cr = text.find("\r\n", start);
    if (cr == std::string::npos) {
      lines.push_back(text.substr(start));
      return lines;
    }
    lines.push_back(text.substr(start, cr - start));
    start = cr + 2;
  }
  ends_with_line_end = true;
  return lines;
}

// std::from_chars does not skip leading blanks, so they are skipped here. Nothing may follow the
// last number, not even a blank: "1 2 3 " fails.
bool ReadNumbers(const std::string& line, double* out, int count) {
  const char* p = line.data();
  const char* end = p + line.size();
  for (int i = 0; i < count; ++i) {
    while (p < end && *p == ' ') ++p;
    auto [next, ec] = std::from_chars(p, end, out[i]);
    if (ec != std::errc() || next == p) return false;
    p = next;
  }
  return p == end;
}

}  // namespace

bool ParseGeo(const std::string& text, GeoModel& model, std::string& error) {
  bool ends_with_line_end = false;
  const auto lines = SplitCrLf(text, ends_with_line_end);
  auto fail = [&](size_t line, const std::string& what) {
    error = "line " + std::to_string(line + 1) + ": " + what;
    return false;
  };
  if (!ends_with_line_end) return fail(lines.size(), "the file does not end with CR LF");
  // The splitter cuts only at full pairs, so a stray CR or LF would stay inside a line, and in the
  // title, which is not examined further, it would pass unnoticed.
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))
      return fail(0, "a carriage return without line feed");
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) return fail(0, "a line feed without carriage return");
  }
  if (lines.size() < 2) return fail(lines.size(), "no vertex count");
  int count = 0;
  auto [after, ec] = std::from_chars(lines[1].data(), lines[1].data() + lines[1].size(), count);
  if (ec != std::errc() || after != lines[1].data() + lines[1].size() || count < 1)
    return fail(1, "bad vertex count '" + lines[1] + "'");
  // Must precede the loop, which indexes the vertex lines unchecked; `count` is already known to
  // be positive, so the cast cannot wrap.
  if (lines.size() < 2 + static_cast<size_t>(count)) return fail(lines.size(), "too few vertex lines");
  for (int i = 0; i < count; ++i) {
    double xyz[3];
    if (!ReadNumbers(lines[2 + i], xyz, 3)) return fail(2 + i, "bad vertex '" + lines[2 + i] + "'");
    model.vertices.push_back({xyz[0], xyz[1], -xyz[2]});
  }
  for (size_t l = 2 + count; l < lines.size(); ++l) {
    const std::string& line = lines[l];
    if (line.size() < 2 || (line[0] != '3' && line[0] != '4') || line[1] != ' ')
      return fail(l, "not a face line '" + line + "'");
    const int corners = line[0] - '0';
    std::vector<int> face;
    size_t p = 2;
    for (int k = 0; k < corners; ++k) {
      // Demands a blank after the last index too. In "3 0 1 2 " p moves 2, 4, 6, 8 and ends at the
      // line's size; a double blank fails because the second is found at p itself.
      const size_t blank = line.find(' ', p);
      if (blank == std::string::npos || blank == p) return fail(l, "index not followed by one blank");
      int index = -1;
      auto [next, ec2] = std::from_chars(line.data() + p, line.data() + blank, index);
      if (ec2 != std::errc() || next != line.data() + blank) return fail(l, "bad index");
      if (index < 0 || index >= count) return fail(l, "index out of range");
      face.push_back(index);
      p = blank + 1;
    }
    if (p != line.size()) return fail(l, "text after the last index");
    // Reversed, the corners run counter-clockwise from the front in model coordinates: "3 0 1 2 "
    // becomes 2, 1, 0.
    model.faces.emplace_back(face.rbegin(), face.rend());
  }
  return true;
}

// From inside a box the ray crosses only the top, giving 1; from below it crosses bottom and top,
// giving -1 + 1 = 0; from above it crosses nothing.
int SolidsContaining(const GeoModel& model, Point p, Point offset) {
  int count = 0;
  for (const auto& face : model.faces) {
    auto at = [&](size_t k) {
      const Point& v = model.vertices[static_cast<size_t>(face[k])];
      return Point{v.x + offset.x, v.y + offset.y, v.z + offset.z};
    };
    // Fans the face out from corner 0: a quad becomes the triangles 0 1 2 and 0 2 3.
    for (size_t k = 1; k + 1 < face.size(); ++k) {
      const Point a = at(0), b = at(k), c = at(k + 1);
      // Normal's Y of the triangle a b c (counter-clockwise from the front).
      const double ny = (c.x - a.x) * (b.z - a.z) - (b.x - a.x) * (c.z - a.z);
      // A vertical triangle projects to a line: the upward ray cannot pass through it, and the
      // divisions below would be by almost zero.
      if (std::abs(ny) < 1e-12) continue;
      // Barycentric coordinates of p in the triangle's projection onto XZ.
      const double u = ((p.x - a.x) * (c.z - a.z) - (c.x - a.x) * (p.z - a.z)) / -ny;
      const double v = ((b.x - a.x) * (p.z - a.z) - (p.x - a.x) * (b.z - a.z)) / -ny;
      // Borders count as inside, so a ray through a quad's diagonal would count both triangles;
      // hence p must be off every edge.
      if (u < 0 || v < 0 || u + v > 1) continue;
      const double y = a.y + u * (b.y - a.y) + v * (c.y - a.y);
      if (y > p.y) count += ny > 0 ? 1 : -1;
    }
  }
  return count;
}

}  // namespace courtyard::testing
