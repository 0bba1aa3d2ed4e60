// libFuzzer target: any bytes as a .geo file, read from memory, single- and double-sided, with
// the vertex table converted first and checked first. Each reading must keep the call protocol,
// and the two must make the same calls, to the bit, and raise the same error on the same line.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "component/models/geo_parser.h"
#include "component/models/recording_sink.h"
#include "fuzz/models/protocol_checking_sink.h"
#include "platform/exception.h"

namespace {

using vivovoz::models::RecordedCall;
using vivovoz::models::VertexTableReading;

struct Reading {
  std::vector<RecordedCall> calls;
  std::optional<platform::Exception> error;
};

Reading Parse(std::string_view bytes, bool double_sided, VertexTableReading table_reading) {
  auto reader = platform::TextFileReader::FromMemory(bytes, "fuzz.geo");
  vivovoz::models::RecordingSink recorder;
  Reading reading;
  try {
    vivovoz::models::ParseGeo(reader, 1, double_sided, recorder, table_reading);
  } catch (const platform::Exception& e) {
    reading.error = e;  // bad input is expected; the calls must still be closed
  }
  vivovoz::models::ProtocolCheckingSink checker;
  recorder.ReplayInto(checker);
  checker.ExpectClosed();
  reading.calls = recorder.Calls();
  return reading;
}

bool SameBits(const RecordedCall& a, const RecordedCall& b) {
  return a.kind == b.kind && a.list == b.list && a.primitive == b.primitive && std::memcmp(a.v, b.v, sizeof a.v) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (const bool double_sided : {false, true}) {
    const Reading converted = Parse(bytes, double_sided, VertexTableReading::kConvertFirst);
    const Reading checked = Parse(bytes, double_sided, VertexTableReading::kCheckFirst);
    if (converted.calls.size() != checked.calls.size()) std::abort();
    for (std::size_t i = 0; i < converted.calls.size(); ++i)
      if (!SameBits(converted.calls[i], checked.calls[i])) std::abort();
    if (converted.error.has_value() != checked.error.has_value()) std::abort();
    if (converted.error && (converted.error->Message() != checked.error->Message() ||
                            converted.error->Line() != checked.error->Line()))
      std::abort();
  }
  return 0;
}
