#pragma once
// Parsing on a second thread while the calling thread makes the calls: for large models the
// file is read and parsed beside the compiling of the display list instead of before it. The
// calling thread keeps every call to the real sink (an OpenGL context is current only there).

#include <functional>

#include "component/models/model_sink.h"

namespace vivovoz::models {

/// Runs `parse` on a second thread, giving it a sink that packs each call into blocks of a
/// bounded queue, and replays the blocks into `sink` on the calling thread as they arrive: `sink`
/// sees exactly the calls `parse(sink)` would make, in the same order.
/// When `parse` throws, the exception is rethrown here once every call made before it has been
/// replayed (for the parsers, after the End and EndList they send on failure). When `sink`
/// throws, the parser is stopped at its next call and the exception is rethrown here. The
/// second thread has ended on every return and every exception. Should no thread be available,
/// `parse(sink)` runs on the calling thread.
void ParseOnWorker(const std::function<void(ModelSink&)>& parse, ModelSink& sink);

}  // namespace vivovoz::models
