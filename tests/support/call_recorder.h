#pragma once
// The common part of the test stand-ins that record the scene operations a frame makes: one text
// line per call, the name followed by its arguments ("Translate -2.4 0 -3.7").

#include <sstream>
#include <string>
#include <vector>

namespace vivovoz::testing {

class CallRecorder {
 public:
  std::vector<std::string> calls;

  /// The recorded calls whose text starts with `prefix`.
  std::vector<std::string> Starting(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& c : calls)
      if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
  }

 protected:
  template <class... Values>
  void Record(const char* name, Values... values) {
    std::ostringstream line;
    line << name;
    ((line << ' ' << values), ...);
    calls.push_back(line.str());
  }
};

}  // namespace vivovoz::testing
