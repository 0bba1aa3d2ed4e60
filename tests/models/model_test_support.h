#pragma once
// Runs the parsers on text in memory and returns the calls as `vivovoz dump` lines. Every run
// also goes through the second-thread path and fails the test unless that path makes
// byte-identical calls and raises the same error (message, file, line).

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "component/models/geo_parser.h"
#include "component/models/model_loading.h"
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

/// True when both recordings hold the same calls, bit for bit (-0 and 0 differ).
inline bool SameBytes(const std::vector<RecordedCall>& a, const std::vector<RecordedCall>& b) {
  // memcmp may not be given the null data of an empty vector, even for no bytes.
  return a.size() == b.size() &&
         (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(RecordedCall)) == 0);
}

inline bool SameError(const std::optional<platform::Exception>& a,
                      const std::optional<platform::Exception>& b) {
  if (!a || !b) return !a == !b;
  return a->Message() == b->Message() && a->File() == b->File() && a->Line() == b->Line();
}

/// One .geo load of `text` into `sink`, on a second thread when `worker_min_bytes` allows.
inline std::optional<platform::Exception> LoadGeoText(std::string_view text, bool double_sided,
                                                      int list, ModelSink& sink,
                                                      std::size_t worker_min_bytes,
                                                      GeoSummary* summary = nullptr) {
  auto reader = platform::TextFileReader::FromMemory(text, "test.geo");
  try {
    const GeoSummary result = LoadGeoCalls(reader, list, double_sided, sink, worker_min_bytes);
    if (summary) *summary = result;
  } catch (const platform::Exception& e) {
    return e;
  }
  return std::nullopt;
}

struct GeoRun {
  Lines calls;
  std::optional<platform::Exception> error;
  GeoSummary summary;
};

inline GeoRun RunGeo(std::string_view text, bool double_sided = false, int list = 1) {
  RecordingSink sink;
  GeoRun run;
  run.error = LoadGeoText(text, double_sided, list, sink, SIZE_MAX, &run.summary);
  run.calls = CallTexts(sink.Calls());

  RecordingSink worker_sink;
  GeoSummary worker_summary;
  const auto worker_error = LoadGeoText(text, double_sided, list, worker_sink, 0, &worker_summary);
  EXPECT_TRUE(SameBytes(worker_sink.Calls(), sink.Calls())) << "calls differ on a second thread";
  EXPECT_TRUE(SameError(worker_error, run.error)) << "errors differ on a second thread";
  EXPECT_EQ(worker_summary.vertex_count, run.summary.vertex_count);
  EXPECT_EQ(worker_summary.face_lines, run.summary.face_lines);
  return run;
}

struct RawRun {
  Lines calls;
  RawSummary summary;
};

inline RawRun RunRaw(std::string_view text, int list = 1) {
  RecordingSink sink;
  RawRun run;
  auto reader = platform::TextFileReader::FromMemory(text, "test.raw");
  run.summary = LoadRawCalls(&reader, list, sink, SIZE_MAX);
  run.calls = CallTexts(sink.Calls());

  RecordingSink worker_sink;
  auto worker_reader = platform::TextFileReader::FromMemory(text, "test.raw");
  const RawSummary worker_summary = LoadRawCalls(&worker_reader, list, worker_sink, 0);
  EXPECT_TRUE(SameBytes(worker_sink.Calls(), sink.Calls())) << "calls differ on a second thread";
  EXPECT_EQ(worker_summary.triangles, run.summary.triangles);
  EXPECT_EQ(worker_summary.first_problem.has_value(), run.summary.first_problem.has_value());
  if (worker_summary.first_problem && run.summary.first_problem) {
    EXPECT_EQ(worker_summary.first_problem->message, run.summary.first_problem->message);
    EXPECT_EQ(worker_summary.first_problem->line, run.summary.first_problem->line);
  }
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
