#include "component/models/model_loading.h"

#include "component/models/worker_parse.h"

namespace vivovoz::models {

GeoSummary LoadGeoCalls(platform::TextFileReader& reader, int list, bool double_sided,
                        ModelSink& sink, std::size_t worker_min_bytes) {
  if (reader.RemainingBytesBound() < worker_min_bytes)
    return ParseGeo(reader, list, double_sided, sink);
  GeoSummary summary;
  // The list may begin only once every vertex is known to be good: checking them without
  // converting lets this thread start compiling sooner, and the worker converts them beside it.
  ParseOnWorker(
      [&](ModelSink& writer) {
        summary = ParseGeo(reader, list, double_sided, writer, VertexTableReading::kCheckFirst);
      },
      sink);
  return summary;
}

RawSummary LoadRawCalls(platform::TextFileReader* reader, int list, ModelSink& sink,
                        std::size_t worker_min_bytes) {
  if (!reader || reader->RemainingBytesBound() < worker_min_bytes)
    return ParseRaw(reader, list, sink);
  RawSummary summary;
  ParseOnWorker([&](ModelSink& writer) { summary = ParseRaw(reader, list, writer); }, sink);
  return summary;
}

}  // namespace vivovoz::models
