// Large .geo vertex tables, which the parser reads in bulk from its buffer and, where there are
// many records, on two threads: every layout of records gives the vertices and errors that
// reading the records one by one gives, whether the file comes from memory (one block), from a
// file (blocks of 1 MiB) or is parsed on a second thread beside the sink.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "component/models/geo_parser.h"
#include "component/vivovoz_types.h"
#include "component/models/model_loading.h"
#include "component/models/plain_record_line.h"
#include "component/models/recording_sink.h"
#include "component/models/vertex_run.h"
#include "component/models/vertex_table.h"
#include "platform/exception.h"
#include "platform/text_file_reader.h"
#include "tests/support/temp_dir.h"
#include "tests/support/vertex_table_readings.h"

namespace vivovoz::models {
namespace {

constexpr int kRecords = 120000;  // about 2.5 MB: several blocks, and halves worth two threads

// The same float to the bit: -0 is not 0.
bool SameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

// The index of the first vertex that differs, or the shorter size when one list starts the other.
std::size_t FirstDifference(const std::vector<TVertex>& a, const std::vector<TVertex>& b) {
  std::size_t i = 0;
  const auto same = [](const TVertex& u, const TVertex& v) {
    return SameBits(u.X, v.X) && SameBits(u.Y, v.Y) && SameBits(u.Z, v.Z);
  };
  while (i < a.size() && i < b.size() && same(a[i], b[i])) ++i;
  return i;
}

// Record k's numbers; all exact in a float.
TVertex RecordValues(int k) { return {static_cast<float>(k), k * 0.5f + 0.25f, -(k % 1000) * 0.125f}; }

std::string Number(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", value);
  return text;
}

struct Layout {
  const char* name;
  // The text of record k from its three number texts; may hold line ends of its own.
  std::string (*record)(int k, const std::string& x, const std::string& y, const std::string& z);
  const char* line_end;
};

const Layout kLayouts[] = {
    {"a record a line", [](int, const std::string& x, const std::string& y, const std::string& z) {
       return x + " " + y + " " + z; }, "\r\n"},
    {"line feeds only", [](int, const std::string& x, const std::string& y, const std::string& z) {
       return x + " " + y + " " + z; }, "\n"},
    {"carriage returns only", [](int, const std::string& x, const std::string& y, const std::string& z) {
       return x + " " + y + " " + z; }, "\r"},
    {"blank lines between", [](int k, const std::string& x, const std::string& y, const std::string& z) {
       return (k % 5 == 0 ? std::string("\r\n \r\n") : std::string()) + x + "\t" + y + "  " + z; }, "\r\n"},
    {"records over two lines", [](int, const std::string& x, const std::string& y, const std::string& z) {
       return x + " " + y + "\r\n" + z; }, "\r\n"},
    {"every other record over two lines", [](int k, const std::string& x, const std::string& y, const std::string& z) {
       return x + (k % 2 ? "\n" : " ") + y + " " + z; }, "\n"},
    {"words after the numbers", [](int k, const std::string& x, const std::string& y, const std::string& z) {
       return x + " " + y + " " + z + " vertex " + std::to_string(k); }, "\r\n"},
    // The parser meets that record with no whole line buffered and reads it alone.
    {"one record's line longer than a block", [](int k, const std::string& x, const std::string& y, const std::string& z) {
       return x + " " + y + " " + z + (k == kRecords / 2 ? " " + std::string(1536 << 10, 'w') : ""); }, "\n"},
};

struct Table {
  std::string text;
  std::vector<int> second_token_line;  // the line of each record's second number
};

// The title, the count and the records; `bad` records get "1x5" for their second number, and
// with `end_mark_after` a byte 26 follows that record. Then triangle faces through every
// record: "3 k k+1 k+2 ".
Table MakeTable(const Layout& layout, const std::vector<int>& bad = {}, std::optional<int> end_mark_after = {}) {
  Table table;
  table.text = std::string("Table") + layout.line_end + std::to_string(kRecords) + layout.line_end;
  int line = 3;
  for (int k = 0; k < kRecords; ++k) {
    const TVertex v = RecordValues(k);
    const bool is_bad = std::find(bad.begin(), bad.end(), k) != bad.end();
    // A mark stands in for the second number until its line is counted.
    std::string record = layout.record(k, Number(v.X), "\x01", Number(-v.Z));
    const std::size_t mark = record.find('\x01');
    int second_line = line;
    for (std::size_t i = 0; i < mark; ++i)
      if (record[i] == '\n' || (record[i] == '\r' && record[i + 1] != '\n')) ++second_line;
    table.second_token_line.push_back(second_line);
    record.replace(mark, 1, is_bad ? "1x5" : Number(v.Y));
    record += layout.line_end;
    for (std::size_t i = 0; i < record.size(); ++i)
      if (record[i] == '\n' || (record[i] == '\r' && (i + 1 == record.size() || record[i + 1] != '\n'))) ++line;
    table.text += record;
    if (end_mark_after == k) table.text += '\x1a';
  }
  for (int k = 0; k + 2 < kRecords; k += 3)
    table.text += "3 " + std::to_string(k) + " " + std::to_string(k + 1) + " " + std::to_string(k + 2) + " " +
                  layout.line_end;
  return table;
}

// The vertices the faces send when every record is read: for "3 a b c " the corners c, b, a
// (the file holds each third number negated, and the table negates it back).
std::vector<TVertex> ExpectedVertices() {
  std::vector<TVertex> expected;
  for (int k = 0; k + 2 < kRecords; k += 3)
    for (int corner : {k + 2, k + 1, k}) expected.push_back(RecordValues(corner));
  return expected;
}

struct TableRun {
  std::vector<TVertex> vertices;
  std::optional<platform::Exception> error;
};

// Parsed on the calling thread, or on a second one beside the sink (the table checked first and
// converted as the faces need it); from memory (one block) or from a file (blocks of 1 MiB).
enum class Source { kMemory, kFile, kMemoryOnWorker, kFileOnWorker };
const Source kSources[] = {Source::kMemory, Source::kFile, Source::kMemoryOnWorker, Source::kFileOnWorker};
const char* const kSourceNames[] = {"memory", "file", "memory on a worker", "file on a worker"};

TableRun Parse(const std::string& text, Source source) {
  const vivovoz::testing::TempDir dir;
  const bool from_file = source == Source::kFile || source == Source::kFileOnWorker;
  const bool on_worker = source == Source::kMemoryOnWorker || source == Source::kFileOnWorker;
  auto reader = from_file ? platform::TextFileReader::OpenNative(dir.Write("t.geo", text), "test.geo")
                          : platform::TextFileReader::FromMemory(text, "test.geo");
  TableRun run;
  // Only the vertices the faces send are kept, in order.
  CallbackSink sink([&run](const RecordedCall& call) {
    if (call.kind == RecordedCall::Kind::kVertex) run.vertices.push_back({call.v[0], call.v[1], call.v[2]});
  });
  try {
    LoadGeoCalls(reader, 1, false, sink, on_worker ? 0 : SIZE_MAX);
  } catch (const platform::Exception& e) {
    run.error = e;
  }
  return run;
}

TEST(VertexTableTest, EveryLayoutReadsEveryRecord) {
  const std::vector<TVertex> expected = ExpectedVertices();
  for (const Layout& layout : kLayouts) {
    const Table table = MakeTable(layout);
    for (Source source : kSources) {
      SCOPED_TRACE(std::string(layout.name) + ", " + kSourceNames[static_cast<int>(source)]);
      const TableRun run = Parse(table.text, source);
      EXPECT_FALSE(run.error) << run.error->Message() << " at line " << run.error->Line();
      ASSERT_EQ(run.vertices.size(), expected.size());
      EXPECT_EQ(FirstDifference(run.vertices, expected), expected.size()) << "the first vertex that differs";
    }
  }
}

// Bad numbers near the start, around the middle (where two threads split a block held whole)
// and near the end: the first one in the file is the one raised, on its own line.
TEST(VertexTableTest, TheFirstBadNumberIsRaisedOnItsLine) {
  const struct {
    const char* name;
    std::vector<int> bad;
  } cases[] = {
      {"first quarter", {kRecords / 4}},
      {"just past the middle", {kRecords / 2 + 7}},
      {"last record", {kRecords - 1}},
      {"both halves", {kRecords / 4 + 1, kRecords * 3 / 4}},
      {"second half and its next block", {kRecords * 3 / 4, kRecords - 10}},
  };
  for (const Layout& layout : {kLayouts[0], kLayouts[3], kLayouts[4]}) {
    for (const auto& c : cases) {
      const Table table = MakeTable(layout, c.bad);
      for (Source source : kSources) {
        SCOPED_TRACE(std::string(layout.name) + ", " + c.name + ", " + kSourceNames[static_cast<int>(source)]);
        const TableRun run = Parse(table.text, source);
        ASSERT_TRUE(run.error);
        EXPECT_EQ(run.error->Message(), "Invalid numeric input");
        EXPECT_EQ(run.error->Line(), table.second_token_line[static_cast<std::size_t>(c.bad.front())]);
        EXPECT_TRUE(run.vertices.empty()) << "no face is drawn";
      }
    }
  }
}

// A byte 26 inside the table ends the file: no face follows, and nothing fails.
TEST(VertexTableTest, EndOfFileMarkInsideALargeTableEndsIt) {
  for (int after : {kRecords / 3, kRecords / 2 + 1, kRecords - 2}) {
    const Table table = MakeTable(kLayouts[0], {}, after);
    for (Source source : kSources) {
      SCOPED_TRACE(std::to_string(after) + ", " + kSourceNames[static_cast<int>(source)]);
      const TableRun run = Parse(table.text, source);
      EXPECT_FALSE(run.error);
      EXPECT_TRUE(run.vertices.empty());
    }
  }
}

void ExpectSameVertices(const std::vector<TVertex>& table, const std::vector<TVertex>& expected_table) {
  ASSERT_EQ(table.size(), expected_table.size()) << "records appended to the table";
  EXPECT_EQ(FirstDifference(table, expected_table), expected_table.size());
}

void ExpectSameRun(const VertexRun& run, const VertexRun& expected) {
  EXPECT_EQ(run.records, expected.records);
  EXPECT_EQ(run.bytes, expected.bytes);
  EXPECT_EQ(run.line_ends, expected.line_ends);
  ASSERT_EQ(run.error.has_value(), expected.error.has_value());
  if (expected.error) {
    EXPECT_EQ(run.error->message, expected.error->message);
    EXPECT_EQ(run.error->line, expected.error->line);
  }
}

// Random small tables of every shape: records on one line and over several, blank lines and
// other control bytes, words after the numbers, bytes above 127, numbers of every form, bad and
// overflowing ones, all three line ends. A run, and runs split between two threads at their
// middle, read or only checked, go exactly as one record at a time does: the same records,
// bytes, line ends and error, whatever the limit, and the same vertices where read. The checked
// bytes read again give every checked record and no error, as the parser reads them.
TEST(VertexTableTest, RunsReadAsRecordsOneByOne) {
  const char* const kPieces[] = {"1 2 3", "-0.5 4e2 .25", "7 8", "9", "  ", "\t", "\x01", "x", "1e39",
                                 "0 0 0 trailing", "+1.5 -0 5.", "-125.0000 0.4429 12345678901234567890.5",
                                 "1.000000536441803 \xc3\xa9 2", "-1234567890.123456789 3. -.5",
                                 "1234567890123456789012345678901234567890", "-.5\t.5\v-",
                                 "12345678901234567890 1 2", "1.2.3 - .", "-3-", "", "", "", "", ""};
  const char* const kLineEnds[] = {"\r\n", "\n", "\r"};
  std::mt19937 random(20261217);
  for (int sample = 0; sample < 3000; ++sample) {
    std::string text;
    const int lines = 2 + static_cast<int>(random() % 24);
    for (int i = 0; i < lines; ++i) {
      const int pieces = static_cast<int>(random() % 3);
      for (int j = 0; j < pieces; ++j) text += std::string(j ? " " : "") + kPieces[random() % std::size(kPieces)];
      text += kLineEnds[random() % std::size(kLineEnds)];
    }
    if (text.back() == '\r') text += '\n';  // a whole line end, as the caller guarantees
    const std::size_t limit = random() % 30;
    std::vector<TVertex> expected_table, one_table, two_table;
    const VertexRun expected = vivovoz::testing::ReadVertexRecordsOneByOne(text, limit, expected_table);
    const VertexRun one = ReadVertexRun(text, limit, one_table);
    const VertexRun two = vivovoz::testing::ReadInTwoThreadRuns(text, limit, &two_table);
    const VertexRun checked = CheckVertexRun(text, limit);
    SCOPED_TRACE("limit " + std::to_string(limit) + ", text \"" + text + "\"");
    {
      SCOPED_TRACE("one run");
      ExpectSameRun(one, expected);
      ExpectSameVertices(one_table, expected_table);
    }
    {
      SCOPED_TRACE("two-thread runs");
      ExpectSameRun(two, expected);
      ExpectSameVertices(two_table, expected_table);
    }
    {
      SCOPED_TRACE("checked");
      ExpectSameRun(checked, expected);
      std::vector<TVertex> again;
      const VertexRun reread = ReadVertexRun(std::string_view(text).substr(0, checked.bytes), checked.records, again);
      EXPECT_EQ(reread.records, checked.records);
      EXPECT_FALSE(reread.error);
    }
    {
      SCOPED_TRACE("checked in two-thread runs");
      std::string copies;
      const VertexRun checked_in_runs = vivovoz::testing::ReadInTwoThreadRuns(text, limit, nullptr, &copies);
      ExpectSameRun(checked_in_runs, expected);
      EXPECT_EQ(copies, text.substr(0, checked_in_runs.bytes));
    }
  }
}

}  // namespace
}  // namespace vivovoz::models

namespace vivovoz::models {
namespace {

// Once every record is in, a face holds its corners by reference while later ones convert: an
// entry stays where it is even when the table was given less room than its records need, and a
// record appended while a checked run waits takes its place behind that run.
TEST(VertexTableTest, EntriesStayPutWhileLaterRecordsConvert) {
  VertexTable table;
  table.Reserve(1);
  ASSERT_EQ(table.CheckRun("1 2 3\n4 5 6\n", 10, false).records, 2u);
  std::string later;
  for (int i = 0; i < 100; ++i) later += std::to_string(i) + " 8 9\n";
  ASSERT_EQ(table.CheckRun(later, 100, false).records, 100u);
  table.Append({10, 11, 12});
  ASSERT_EQ(table.Size(), 103u);

  const TVertex& first = table.At(0);
  EXPECT_EQ(table.At(102).X, 10);
  EXPECT_EQ(table.At(101).X, 99);
  EXPECT_EQ(&table.At(0), &first);
  EXPECT_EQ(first.Y, 2);
}

// The common record lines are checked together in a 64-byte window when more than 64 bytes
// remain: each line's first three tokens plain decimals. The first line that is not such a line,
// and every line after it, is left to the byte-by-byte check, which RunsReadAsRecordsOneByOne
// compares with reading one record at a time.
TEST(VertexTableTest, PlainRecordLinesAreCheckedTogether) {
  const std::string padding(70, '\n');
  const std::string blanks(58, ' ');
  const struct {
    std::string lines;
    std::size_t max_lines;
    std::size_t taken;
    std::size_t bytes_taken;  // line ends included
  } cases[] = {
      {"-125.0000 0.4429 12.25\n-125.0000 0.4429 12.25\n-125.0000 0.4429 12.25\n", 9, 2, 46},
      {" \t1 2 3   and 4.4.4 the rest\r\n", 9, 1, 30},
      {"1 2 3\r4 5 6\n", 9, 2, 12},
      {"1234567890123456789 .5 -7.\n-123456789012345678 5. 0\n", 9, 2, 52},
      {"1 2 3\n1 2 3\n1 2 3\n1 2 3\n", 2, 2, 12},
      {"1 2 3\n4 5 x\n7 8 9\n", 9, 1, 6},
      {"1 2 3" + blanks + "\n", 9, 1, 64},          // its line end is the window's last byte
      {"1 2 3" + blanks + "\r\n", 9, 1, 65},        // and the LF after it the next byte
      {"1 2 3" + blanks + " \n", 9, 0, 0},          // its line end is past the window
      {"1 2\n3\n", 9, 0, 0},
      {"1e5 2 3\n", 9, 0, 0},
      {"-. 2 3\n", 9, 0, 0},
      {"1 2 .\n", 9, 0, 0},
      {"1.2.3 4 5\n", 9, 0, 0},
      {"1 2 3..\n", 9, 0, 0},
      {"5- 1 2\n", 9, 0, 0},
      {"12345678901234567890 1 2\n", 9, 0, 0},
      {"1 2 \xc3\xa9\n", 9, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("\"" + c.lines + "\"");
    const std::string text = c.lines + padding;
    std::size_t pos = 0;
#if defined(__SSE2__)
    EXPECT_EQ(SkipPlainRecordLines(text, pos, c.max_lines), c.taken);
    EXPECT_EQ(pos, c.bytes_taken);
#endif
    const std::string short_text = text.substr(0, 64);  // 64 bytes left: never checked together
    std::size_t at_start = 0;
    EXPECT_EQ(SkipPlainRecordLines(short_text, at_start, c.max_lines), 0u);
    EXPECT_EQ(at_start, 0u);
  }
}

}  // namespace
}  // namespace vivovoz::models
