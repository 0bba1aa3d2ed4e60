// libFuzzer target: any bytes as a .raw file, read from memory.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "component/models/raw_parser.h"
#include "fuzz/models/protocol_checking_sink.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto reader = platform::TextFileReader::FromMemory(
      std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.raw");
  vivovoz::models::ProtocolCheckingSink sink;
  vivovoz::models::ParseRaw(&reader, 1, sink);  // never throws for bad input
  sink.ExpectClosed();
  return 0;
}
