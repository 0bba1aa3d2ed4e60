/*
 * Builds the text of a mesh in memory, corner by corner, then puts it on disk in one write. An
 * empty mesh gives an empty file.
 */
#include "content/inventory_models/raw_file.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace inventory_content {

namespace {

void AppendNumber(std::string& out, double value) {
  double rounded = std::round(value * 1e4) / 1e4;
  // For example, -0.00001 rounds to -0, which compares equal to 0 and so is replaced by a plain 0.
  if (rounded == 0) rounded = 0;  // no "-0"
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, rounded);
  out.append(buffer, result.ptr);
}

void AppendCorner(std::string& out, const Vec3& p) {
  AppendNumber(out, p.x);
  out += ' ';
  AppendNumber(out, p.y);
  out += ' ';
  AppendNumber(out, p.z);
  out += "\r\n";
}

}  // namespace

std::string RawFileText(const Mesh& mesh) {
  std::string out;
  for (const Triangle& t : mesh) {
    AppendCorner(out, t.c);
    AppendCorner(out, t.b);
    AppendCorner(out, t.a);
  }
  return out;
}

void WriteRawFile(const std::string& path, const Mesh& mesh) {
  // Binary mode keeps each CR LF as it is; text mode on Windows would turn it into CR CR LF.
  std::ofstream file(path, std::ios::binary);
  const std::string text = RawFileText(mesh);
  file.write(text.data(), static_cast<std::streamsize>(text.size()));
  if (!file) throw std::runtime_error("cannot write " + path);
}

}  // namespace inventory_content
