#pragma once
// The whole content of a file as bytes; an empty string when it cannot be read (the test then
// fails on what it expected to find in it).

#include <fstream>
#include <sstream>
#include <string>

namespace vivovoz::testing {

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

}  // namespace vivovoz::testing
