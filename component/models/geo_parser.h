#pragma once
// The .geo model format: a title line, a vertex count N, N vertex lines of three reals, then
// face lines up to the end of the file. A face line starting with '4' is a quadrilateral and
// one starting with '3' a triangle; any other line draws nothing. On a face line the first two
// characters are dropped, then each index is the text up to the next blank (that blank dropped
// with it), counted from 0; a negative index selects vertex 0. Vertices are stored with their
// third coordinate negated. Each face is emitted as its own primitive, corners in reverse file
// order, with the negated unit normal of its first three corners and fixed texture coordinates;
// double-sided adds the reversed face right after it.

#include "component/models/model_sink.h"
#include "platform/text_file_reader.h"

namespace vivovoz::models {

/// How the vertex table is read before the list begins. kConvertFirst converts every vertex
/// there (on two threads for large tables): the fastest parse. kCheckFirst only checks them there
/// and converts each run of them when a face first needs one, keeping the run's text until
/// then: the list begins sooner, for a caller that compiles it while the parse goes on. The
/// calls, their order and every error are the same either way.
enum class VertexTableReading { kConvertFirst, kCheckFirst };

struct GeoSummary {
  int vertex_count = 0;  // N as the file gives it
  int face_lines = 0;    // face lines drawn (a double-sided face counts once)
};

/// Reads the .geo model of `reader` (at the start of its file) and emits it into `sink` as
/// display list `list`. The vertex table lives only during the call.
/// Throws platform::Exception(message, reader.Name(), line) on bad input, with the message:
///   "Invalid numeric input"               the count or a coordinate is not a number
///   "Floating point overflow"             a coordinate beyond the float range
///   "Integer overflow"                    N above 178956970, or an index magnitude above
///                                         715827882
///   "Vertex count %d is less than 1"      N below 1 (also a file ending before its count)
///   "'%s' is not a valid integer value"   an index text that is no integer, or empty
///   "Vertex index %d is out of range (%d vertices)"   an index of N or more
/// Before such an error (or a read failure of `reader`) leaves, the sink has seen End for the
/// open primitive and EndList for the open list. The end of the file inside the vertex section
/// is no error: the missing numbers are 0 and the list is empty.
GeoSummary ParseGeo(platform::TextFileReader& reader, int list, bool double_sided, ModelSink& sink,
                    VertexTableReading reading = VertexTableReading::kConvertFirst);

}  // namespace vivovoz::models
