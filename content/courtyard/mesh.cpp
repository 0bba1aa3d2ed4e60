/*
 * Gathers faces as corner indices into a table of distinct vertices and writes the result as text.
 * Corners are rounded to whole 1/10000 units on entry, and VertexIndex looks the rounded triple up
 * in a map, so corners that round alike share an index. Append, Moved and ToGeoText start from
 * those rounded integers, not from the doubles a caller passed in.
 */
#include "content/courtyard/mesh.h"

#include <charconv>
#include <cmath>

namespace courtyard {
namespace {

long long ToTenThousandths(double value) { return std::llround(value * 10000.0); }

// Writes the whole part, then up to four decimals without trailing zeros: 12500 gives "1.25" and
// 30000 gives "3". The sign goes out first because -5000 has whole part 0, which could not carry
// it, and must still read "-0.5".
void AppendFixed(std::string& out, long long ten_thousandths) {
  if (ten_thousandths < 0) {
    out += '-';
    ten_thousandths = -ten_thousandths;
  }
  char digits[24];
  auto end = std::to_chars(digits, digits + sizeof digits, ten_thousandths / 10000).ptr;
  out.append(digits, end);
  long long fraction = ten_thousandths % 10000;
  if (fraction == 0) return;
  char decimals[5] = {'0', '0', '0', '0', 0};
  for (int i = 3; i >= 0; --i, fraction /= 10) decimals[i] = static_cast<char>('0' + fraction % 10);
  // The early return for a zero fraction leaves at least one non-zero digit, so the loop stops
  // before length reaches 0.
  int length = 4;
  while (decimals[length - 1] == '0') --length;
  out += '.';
  out.append(decimals, static_cast<size_t>(length));
}

void AppendInt(std::string& out, long long value) {
  char digits[24];
  auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

}  // namespace

int Mesh::VertexIndex(Vec3 p) {
  const Key key{ToTenThousandths(p.x), ToTenThousandths(p.y), ToTenThousandths(p.z)};
  // The candidate index is the table size before the push, which is the slot a new key then takes.
  // A known key inserts nothing and yields its old index.
  auto [it, inserted] = index_of_.try_emplace(key, static_cast<int>(vertices_.size()));
  if (inserted) vertices_.push_back(key);
  return it->second;
}

void Mesh::Quad(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
  faces_.push_back({VertexIndex(p0), VertexIndex(p1), VertexIndex(p2), VertexIndex(p3)});
}

void Mesh::Triangle(Vec3 p0, Vec3 p1, Vec3 p2) {
  faces_.push_back({VertexIndex(p0), VertexIndex(p1), VertexIndex(p2)});
}

void Mesh::Append(const Mesh& other) {
  for (const auto& face : other.faces_) {
    std::vector<int> corners;
    for (int index : face) corners.push_back(VertexIndex(other.Position(index)));
    faces_.push_back(std::move(corners));
  }
}

Vec3 Mesh::Position(int index) const {
  const auto& [x, y, z] = vertices_[static_cast<size_t>(index)];
  return {x / 10000.0, y / 10000.0, z / 10000.0};
}

Mesh Mesh::Moved(Vec3 offset) const {
  Mesh moved;
  for (const auto& face : faces_) {
    std::vector<int> corners;
    for (int index : face) {
      corners.push_back(moved.VertexIndex(Position(index) + offset));
    }
    moved.faces_.push_back(std::move(corners));
  }
  return moved;
}

std::string Mesh::ToGeoText(std::string_view title) const {
  std::string text;
  text.reserve(32 * (vertices_.size() + faces_.size()) + 64);
  text.append(title);
  text += "\r\n";
  AppendInt(text, static_cast<long long>(vertices_.size()));
  text += "\r\n";
  for (const auto& [x, y, z] : vertices_) {
    AppendFixed(text, x);
    text += ' ';
    AppendFixed(text, y);
    text += ' ';
    AppendFixed(text, -z);
    text += "\r\n";
  }
  for (const auto& face : faces_) {
    AppendInt(text, static_cast<long long>(face.size()));
    text += ' ';
    for (auto it = face.rbegin(); it != face.rend(); ++it) {
      AppendInt(text, *it);
      text += ' ';
    }
    text += "\r\n";
  }
  return text;
}

}  // namespace courtyard
