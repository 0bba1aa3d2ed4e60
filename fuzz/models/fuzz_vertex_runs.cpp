// libFuzzer target, differential: any bytes as the lines of a .geo vertex table, read in bulk
// and checked in bulk (one run, and runs split between two threads) and read one record at a
// time through a reader; all must agree on every record, byte, line end and error, and the
// readings on every vertex. The checked bytes read again must give every checked record and no
// error. Every token a reading takes for a real must also be the float the C library's strtof
// gives, to the bit.
//
// Each execution starts helper threads. Under AddressSanitizer the resident size therefore grows
// by about 0.4 KB per execution for the whole run (the sanitizer keeps a record of every thread
// ever started; the same fixed input run without sanitizers stays flat, and LeakSanitizer finds
// nothing): a long campaign needs an -rss_limit_mb to match its length.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "component/models/number_tokens.h"
#include "component/models/vertex_run.h"
#include "tests/support/vertex_table_readings.h"

namespace {

using vivovoz::TVertex;
using vivovoz::models::VertexRun;

void ExpectSameRun(const VertexRun& run, const VertexRun& expected) {
  if (run.records != expected.records || run.bytes != expected.bytes || run.line_ends != expected.line_ends ||
      run.error.has_value() != expected.error.has_value())
    std::abort();
  if (expected.error && (run.error->message != expected.error->message || run.error->line != expected.error->line))
    std::abort();
}

void ExpectSameVertices(const std::vector<TVertex>& table, const std::vector<TVertex>& expected_table) {
  if (table.size() != expected_table.size()) std::abort();
  for (std::size_t i = 0; i < table.size(); ++i)
    if (std::bit_cast<uint32_t>(table[i].X) != std::bit_cast<uint32_t>(expected_table[i].X) ||
        std::bit_cast<uint32_t>(table[i].Y) != std::bit_cast<uint32_t>(expected_table[i].Y) ||
        std::bit_cast<uint32_t>(table[i].Z) != std::bit_cast<uint32_t>(expected_table[i].Z))
      std::abort();
}

// Every run of bytes above the space code that ParseReal takes must read as strtof reads it.
void ExpectRealsAsStrtof(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && static_cast<unsigned char>(text[at]) <= ' ') ++at;
    const std::size_t start = at;
    while (at < text.size() && static_cast<unsigned char>(text[at]) > ' ') ++at;
    const std::string token(text.substr(start, at - start));
    float value = 0;
    if (token.empty() || vivovoz::models::ParseReal(token, value) != vivovoz::models::NumberStatus::kOk) continue;
    if (std::bit_cast<uint32_t>(value) != std::bit_cast<uint32_t>(std::strtof(token.c_str(), nullptr))) std::abort();
  }
}

}  // namespace

// The first byte is the number of records wanted (0 to 63); the rest, with every end-of-file mark
// made a blank and a line end added where it does not end in one, the lines.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const std::size_t limit = data[0] % 64;
  std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  for (char& c : text)
    if (c == '\x1a') c = ' ';
  if (text.back() != '\n') text += '\n';
  std::vector<TVertex> expected_table, one_table, two_table;
  const VertexRun expected = vivovoz::testing::ReadVertexRecordsOneByOne(text, limit, expected_table);
  ExpectSameRun(vivovoz::models::ReadVertexRun(text, limit, one_table), expected);
  ExpectSameVertices(one_table, expected_table);
  ExpectSameRun(vivovoz::testing::ReadInTwoThreadRuns(text, limit, &two_table), expected);
  ExpectSameVertices(two_table, expected_table);
  const VertexRun checked = vivovoz::models::CheckVertexRun(text, limit);
  ExpectSameRun(checked, expected);
  std::string copies;
  const VertexRun checked_in_runs = vivovoz::testing::ReadInTwoThreadRuns(text, limit, nullptr, &copies);
  ExpectSameRun(checked_in_runs, expected);
  if (copies != std::string_view(text).substr(0, checked_in_runs.bytes)) std::abort();
  std::vector<TVertex> again;
  const VertexRun reread =
      vivovoz::models::ReadVertexRun(std::string_view(text).substr(0, checked.bytes), checked.records, again);
  if (reread.records != checked.records || reread.error) std::abort();
  ExpectRealsAsStrtof(text);
  return 0;
}
