#pragma once
// Runs the parsers on text in memory and returns the calls as `vivovoz dump` lines.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "component/models/geo_parser.h"
#include "component/models/raw_parser.h"
#include "component/models/recording_sink.h"
#include "platform/exception.h"

namespace vivovoz::models {

using Lines = std::vector<std::string>;

/// The lines joined, each followed by `line_end`.
inline std::string FileText(const Lines& lines, const std::string& line_end = "\r\n") {
  std::string text;
  for (const auto& line : lines) text += line + line_end;
  return text;
}

struct GeoRun {
  Lines calls;
  std::optional<platform::Exception> error;
  GeoSummary summary;
};

inline GeoRun RunGeo(std::string_view text, bool double_sided = false, int list = 1) {
  auto reader = platform::TextFileReader::FromMemory(text, "test.geo");
  RecordingSink sink;
  GeoRun run;
  try {
    run.summary = ParseGeo(reader, list, double_sided, sink);
  } catch (const platform::Exception& e) {
    run.error = e;
  }
  run.calls = CallTexts(sink.Calls());
  return run;
}

struct RawRun {
  Lines calls;
  RawSummary summary;
};

inline RawRun RunRaw(std::string_view text, int list = 1) {
  auto reader = platform::TextFileReader::FromMemory(text, "test.raw");
  RecordingSink sink;
  RawRun run;
  run.summary = ParseRaw(&reader, list, sink);
  run.calls = CallTexts(sink.Calls());
  return run;
}

/// `inner` between "glNewList 1 GL_COMPILE" and "glEndList".
inline Lines InList(const Lines& inner) {
  Lines calls = {"glNewList 1 GL_COMPILE"};
  calls.insert(calls.end(), inner.begin(), inner.end());
  calls.push_back("glEndList");
  return calls;
}

inline Lines Concat(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace vivovoz::models
