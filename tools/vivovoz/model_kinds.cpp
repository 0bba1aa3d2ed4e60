/*
 * Checks and dumps differ only in the sink handed to a shared reader per format: a check discards
 * the loader's calls, a dump prints each one as it arrives. The reader opens the file, runs the
 * parser over it and turns the outcome into a FileReport, either a summary of counts or a message
 * with its line. Because calls are printed during parsing, a dump can already have produced output
 * when its report turns out to be a failure.
 */
#include "tools/vivovoz/model_kinds.h"

#include <optional>

#include "component/models/geo_parser.h"
#include "component/models/raw_parser.h"
#include "component/models/recording_sink.h"
#include "platform/exception.h"
#include "tools/vivovoz/tool_path.h"

namespace vivovoz::tool {

namespace {

FileReport Failure(std::string message, int line) {
  FileReport report;
  report.ok = false;
  report.message = std::move(message);
  report.line = line;
  return report;
}

FileReport Counts(int vertices, int faces) {
  FileReport report;
  report.summary = "ok, " + std::to_string(vertices) + " vertices, " + std::to_string(faces) + " faces";
  return report;
}

FileReport ReadGeo(const std::string& file, const DumpOptions& options, models::ModelSink& sink) {
  try {
    platform::TextFileReader reader = OpenToolFile(file);
    const models::GeoSummary summary = models::ParseGeo(reader, options.list, options.double_sided, sink);
    return Counts(summary.vertex_count, summary.face_lines);
  } catch (const platform::Exception& e) {
    return Failure(e.Message(), e.Line());
  }
}

FileReport ReadRaw(const std::string& file, const DumpOptions& options, models::ModelSink& sink) {
  std::optional<platform::TextFileReader> reader;
  std::optional<FileReport> open_failure;
  // An open failure is held back instead of returned, so that ParseRaw still runs, with a null
  // reader, and a dump shows the calls made for an unreadable file. It is then reported ahead of
  // any problem the parser noted.
  try {
    reader.emplace(OpenToolFile(file));
  } catch (const platform::Exception& e) {
    open_failure = Failure(e.Message(), e.Line());
  }
  const models::RawSummary summary = models::ParseRaw(reader ? &*reader : nullptr, options.list, sink);
  if (open_failure) return *open_failure;
  if (summary.first_problem) return Failure(summary.first_problem->message, summary.first_problem->line);
  // Triangles share no corners in this count: 12 triangles give 36 vertices and 12 faces.
  return Counts(3 * summary.triangles, summary.triangles);
}

models::CallbackSink PrintingSink(std::ostream& out) {
  // The sink keeps a reference to `out`, so the stream must outlive it.
  return models::CallbackSink([&out](const models::RecordedCall& call) { out << models::CallText(call) << '\n'; });
}

}  // namespace

FileReport CheckGeo(const std::string& file) {
  models::NullSink sink;
  return ReadGeo(file, DumpOptions{}, sink);
}

FileReport DumpGeo(const std::string& file, const DumpOptions& options, std::ostream& out) {
  models::CallbackSink sink = PrintingSink(out);
  return ReadGeo(file, options, sink);
}

FileReport CheckRaw(const std::string& file) {
  models::NullSink sink;
  return ReadRaw(file, DumpOptions{}, sink);
}

FileReport DumpRaw(const std::string& file, const DumpOptions& options, std::ostream& out) {
  models::CallbackSink sink = PrintingSink(out);
  return ReadRaw(file, options, sink);
}

}  // namespace vivovoz::tool
