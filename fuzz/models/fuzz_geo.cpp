// libFuzzer target: any bytes as a .geo file, read from memory, single- and double-sided.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "component/models/geo_parser.h"
#include "fuzz/models/protocol_checking_sink.h"
#include "platform/exception.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (const bool double_sided : {false, true}) {
    auto reader = platform::TextFileReader::FromMemory(bytes, "fuzz.geo");
    vivovoz::models::ProtocolCheckingSink sink;
    try {
      vivovoz::models::ParseGeo(reader, 1, double_sided, sink);
    } catch (const platform::Exception&) {
      // Bad input is expected; the sink must still be closed.
    }
    sink.ExpectClosed();
  }
  return 0;
}
