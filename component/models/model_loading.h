#pragma once
// The loaders' way through the parsers: small files are parsed on the calling thread straight
// into the sink; large ones on a second thread beside the sink (worker_parse.h), which makes
// the same calls in the same order and raises the same errors at the same point.

#include <cstddef>

#include "component/models/geo_parser.h"
#include "component/models/raw_parser.h"

namespace vivovoz::models {

/// Files of at least this many bytes are parsed on a second thread. Below it, starting the
/// thread and handing every call over cost as much as the overlap gains, or more
/// (bench_models: GeoLoadByThreads and RawLoadByThreads, which find the two even somewhere
/// between 0.2 and 1 MB depending on the host and the format, and the second thread ahead above).
inline constexpr std::size_t kWorkerThreadMinBytes = std::size_t{1} << 20;

/// ParseGeo(reader, list, double_sided, sink), on a second thread when the file holds at least
/// `worker_min_bytes` bytes, its vertex table then checked first (VertexTableReading::kCheckFirst)
/// so that `sink` sees the list begin sooner. Same calls, summary and errors either way.
GeoSummary LoadGeoCalls(platform::TextFileReader& reader, int list, bool double_sided,
                        ModelSink& sink, std::size_t worker_min_bytes = kWorkerThreadMinBytes);

/// ParseRaw(reader, list, sink), on a second thread when the file holds at least
/// `worker_min_bytes` bytes (never for a null reader). Same calls and summary either way.
RawSummary LoadRawCalls(platform::TextFileReader* reader, int list, ModelSink& sink,
                        std::size_t worker_min_bytes = kWorkerThreadMinBytes);

}  // namespace vivovoz::models
