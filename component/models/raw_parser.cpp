/*
 * Turns lines of corner coordinates into one batch of triangle calls, reading past bad numbers
 * instead of stopping. ParseRaw opens the list and the batch, RawParser fills the batch from the
 * reader, and ParseRaw closes both. The summary is handed down to the number reader, so the first
 * problem met is kept and later ones are dropped.
 */
#include "component/models/raw_parser.h"

#include "component/models/number_tokens.h"
#include "component/models/unit_normal.h"
#include "platform/exception.h"

namespace vivovoz::models {

namespace {

class RawParser {
 public:
  RawParser(platform::TextFileReader& reader, ModelSink& sink) : reader_(reader), sink_(sink) {}

  // Emits the triangles up to the end of the file (or a read failure) into the open batch.
  void EmitTriangles(RawSummary& summary);

 private:
  float ReadCoordinate(RawSummary& summary);
  TVertex ReadCorner(RawSummary& summary);

  platform::TextFileReader& reader_;
  ModelSink& sink_;
};

float RawParser::ReadCoordinate(RawSummary& summary) {
  const std::string_view token = reader_.ReadToken();
  float value = 0;
  // An empty token counts as 0 and is not recorded as a problem; ParseReal would reject it as
  // kInvalid.
  if (token.empty()) return value;
  const NumberStatus status = ParseReal(token, value);
  // A corner line "1.5 abc 2" gives (1.5, 0, 2), with the middle token as the recorded problem if
  // none came before it.
  if (status != NumberStatus::kOk && !summary.first_problem)
    summary.first_problem = RawProblem{NumberErrorText(status), reader_.Line()};
  return value;  // 0 unless the token was a number
}

TVertex RawParser::ReadCorner(RawSummary& summary) {
  TVertex corner;
  corner.X = ReadCoordinate(summary);
  corner.Y = ReadCoordinate(summary);
  corner.Z = ReadCoordinate(summary);
  reader_.SkipLine();
  return corner;
}

void RawParser::EmitTriangles(RawSummary& summary) {
  try {
    while (!reader_.AtEof()) {
      // All three corners are read before anything is sent, so a read failure in one of them
      // leaves no partial triangle in the batch.
      const TVertex a = ReadCorner(summary);
      const TVertex b = ReadCorner(summary);
      const TVertex c = ReadCorner(summary);
      TVertex n;
      UnitNormal(a, b, c, n);
      sink_.Normal(-n.X, -n.Y, -n.Z);
      sink_.TexCoord(0.5f, 0);
      sink_.Vertex(c.X, c.Y, c.Z);
      sink_.TexCoord(0, -1);
      sink_.Vertex(b.X, b.Y, b.Z);
      sink_.TexCoord(1, -1);
      sink_.Vertex(a.X, a.Y, a.Z);
      ++summary.triangles;
    }
  } catch (const platform::Exception& read_failure) {
    if (!summary.first_problem)
      summary.first_problem = RawProblem{read_failure.Message(), read_failure.Line()};
  }
}

}  // namespace

RawSummary ParseRaw(platform::TextFileReader* reader, int list, ModelSink& sink) {
  RawSummary summary;
  sink.BeginList(list);
  sink.Begin(Primitive::kTriangles);
  if (reader) RawParser(*reader, sink).EmitTriangles(summary);
  sink.End();
  sink.EndList();
  return summary;
}

}  // namespace vivovoz::models
