#pragma once
// The .raw model format: triangles up to the end of the file, each three lines of three reals
// (corners A, B, C), used as written. All triangles go into one GL_TRIANGLES batch; each sends
// the negated unit normal of A, B, C and the corners C, B, A with fixed texture coordinates.

#include <optional>
#include <string>

#include "component/models/model_sink.h"
#include "platform/text_file_reader.h"

namespace vivovoz::models {

/// Something the loader read past without complaint, for tools that want to know.
struct RawProblem {
  std::string message;  // "Invalid numeric input", "Floating point overflow", "I/O error %d"
  int line = 0;
};

struct RawSummary {
  int triangles = 0;
  std::optional<RawProblem> first_problem;
};

/// Emits the .raw model of `reader` (at the start of its file) into `sink` as display list
/// `list`: BeginList, Begin(kTriangles), the triangles, End, EndList. Never throws for bad
/// input: a null `reader` (the file could not be opened) gives the empty list; a number that is
/// not one reads as 0; a read failure ends the batch there; the end of the file inside a
/// triangle completes it with 0s. The first such problem is returned in the summary.
RawSummary ParseRaw(platform::TextFileReader* reader, int list, ModelSink& sink);

}  // namespace vivovoz::models
