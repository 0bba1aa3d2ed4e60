// The .geo parser against recorded call lists: worked examples, face-line rules, line ends,
// the end of the file, and every error with its exact message and line.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <fstream>

#include "tests/models/model_test_support.h"
#include "tests/support/temp_dir.h"

namespace vivovoz::models {
namespace {

const Lines kSquareVertices = {"Square", "4", "0 0 0", "1 0 0", "1 1 0", "0 1 0"};
const Lines kTriangleVertices = {"Triangle", "3", "0 0 0", "1 0 0", "0 1 0"};

Lines Square(const Lines& faces) { return Concat(kSquareVertices, faces); }
Lines Triangle(const Lines& faces) { return Concat(kTriangleVertices, faces); }

// The face 0 1 2 3 is sent last corner first, as vertices 3, 2, 1, 0. Each z is negated, which
// turns the file's 0 into -0, and the sign is part of the compared text.
const Lines kSquareFront = {
    "glBegin GL_QUADS", "glNormal3f -0 -0 -1",
    "glTexCoord2f 0 0", "glVertex3f 0 1 -0",
    "glTexCoord2f -1 0", "glVertex3f 1 1 -0",
    "glTexCoord2f -1 -1", "glVertex3f 1 0 -0",
    "glTexCoord2f 0 -1", "glVertex3f 0 0 -0",
    "glEnd"};
// The back sends the corners in file order, 0 to 3, with the normal turned round. Vertices 1 and 3
// keep the texture coordinates they have on the front, while 0 and 2 exchange theirs.
const Lines kSquareBack = {
    "glBegin GL_QUADS", "glNormal3f -0 0 1",
    "glTexCoord2f -1 0", "glVertex3f 0 0 -0",
    "glTexCoord2f -1 -1", "glVertex3f 1 0 -0",
    "glTexCoord2f 0 -1", "glVertex3f 1 1 -0",
    "glTexCoord2f 0 0", "glVertex3f 0 1 -0",
    "glEnd"};
const Lines kTriangleFront = {
    "glBegin GL_POLYGON", "glNormal3f -0 -0 -1",
    "glTexCoord2f 0.5 0", "glVertex3f 0 1 -0",
    "glTexCoord2f 0 -1", "glVertex3f 1 0 -0",
    "glTexCoord2f 1 -1", "glVertex3f 0 0 -0",
    "glEnd"};
// Both sides send the same three texture coordinates in the same order. As the corners run the
// other way, vertex 1 keeps its own and vertices 0 and 2 exchange theirs.
const Lines kTriangleBack = {
    "glBegin GL_POLYGON", "glNormal3f -0 -0 1",
    "glTexCoord2f 0.5 0", "glVertex3f 0 0 -0",
    "glTexCoord2f 0 -1", "glVertex3f 1 0 -0",
    "glTexCoord2f 1 -1", "glVertex3f 0 1 -0",
    "glEnd"};

// The message is read from run.error only when the first check fails, and then an error is
// present.
void ExpectCalls(const GeoRun& run, const Lines& expected, const std::string& what) {
  EXPECT_FALSE(run.error) << what << ": " << run.error->Message();
  EXPECT_EQ(run.calls, expected) << what;
}

TEST(GeoParserTest, SevenLineSquareSingleAndDoubleSided) {
  const std::string file = FileText(Square({"4 0 1 2 3 "}));
  ExpectCalls(RunGeo(file, false), InList(kSquareFront), "single-sided");
  // Both sides go into one list, the front first.
  ExpectCalls(RunGeo(file, true), InList(Concat(kSquareFront, kSquareBack)), "double-sided");
  const GeoRun run = RunGeo(file);
  EXPECT_EQ(run.summary.vertex_count, 4);
  EXPECT_EQ(run.summary.face_lines, 1);
}

TEST(GeoParserTest, TriangleIsAPolygonWithCornersReversed) {
  const std::string file = FileText(Triangle({"3 0 1 2 "}));
  ExpectCalls(RunGeo(file, false), InList(kTriangleFront), "single-sided");
  ExpectCalls(RunGeo(file, true), InList(Concat(kTriangleFront, kTriangleBack)), "double-sided");
}

TEST(GeoParserTest, FaceLineVariantsThatDrawTheSame) {
  struct Case {
    Lines faces;
    Lines expected;
    Lines vertices = {};  // title, count and vertex lines; the square or the triangle when empty
  };
  // A quadrilateral whose fourth corner stands off the plane of the first three (z 5 in the
  // file): its normal is still the first three corners' one.
  const Lines kBentSquare = {"Bent", "4", "0 0 0", "1 0 0", "1 1 0", "0 1 5"};
  const Lines kBentSquareFront = {
      "glBegin GL_QUADS", "glNormal3f -0 -0 -1",
      "glTexCoord2f 0 0", "glVertex3f 0 1 -5",
      "glTexCoord2f -1 0", "glVertex3f 1 1 -0",
      "glTexCoord2f -1 -1", "glVertex3f 1 0 -0",
      "glTexCoord2f 0 -1", "glVertex3f 0 0 -0",
      "glEnd"};
  // The row that expects nothing shows that the first character decides: a blank, a tab, another
  // digit or an empty line in that place makes the line no face, and no error either. The second
  // character is skipped whatever it is, so the indices start at the third.
  const Case cases[] = {
      {{"3 -1 1 2 "}, kTriangleFront},                        // -1 selects vertex 0
      {{"3 -715827882 1 2 "}, kTriangleFront},                // any negative index does
      {{"3 +0 1 2 "}, kTriangleFront},
      {{"3 000000000000 1 0000000002 "}, kTriangleFront},     // leading zeros, past nine digits
      {{"4 0 1 2 3 0 "}, kSquareFront},                       // a fifth index is ignored
      {{"3 0 1 2 and a comment"}, kTriangleFront},            // so is text after the last blank
      {{"3x0 1 2 "}, kTriangleFront},                         // the 2nd character is dropped
      {{" 4 0 1 2 3 ", "x", "5 0 1 2 3 ", "", "\t3 0 1 2 ", "#"}, {}},  // no face
      {{"", "4 0 1 2 3 ", "", "4 0 1 2 3 "}, Concat(kSquareFront, kSquareFront)},
      {{"4 0 1 2 3 "}, kBentSquareFront, kBentSquare},  // D does not enter the normal
  };
  for (const Case& c : cases) {
    // Several face lines get the square even if the first is empty or starts with a blank: the
    // case of "" followed by "4 0 1 2 3 " needs vertex 3, which the triangle lacks.
    const bool square = c.faces.size() > 1 || c.faces[0][0] == '4';
    const Lines file = !c.vertices.empty() ? Concat(c.vertices, c.faces) : square ? Square(c.faces) : Triangle(c.faces);
    ExpectCalls(RunGeo(FileText(file)), InList(c.expected), c.faces[0]);
  }
}

TEST(GeoParserTest, VerticesAreStoredWithZNegatedAndCountOneStartsFacesAtOnce) {
  // With a count of 1 the vertex section ends after one line, and the text behind its third number
  // is dropped. The face uses vertex 0 three times, so it has no area and its normal is zero with
  // every sign negated.
  const GeoRun run = RunGeo(FileText({"One", "1", "1 2 3 ignored", "3 0 0 0 "}));
  ExpectCalls(run, InList({"glBegin GL_POLYGON", "glNormal3f -0 -0 -0",
                           "glTexCoord2f 0.5 0", "glVertex3f 1 2 -3",
                           "glTexCoord2f 0 -1", "glVertex3f 1 2 -3",
                           "glTexCoord2f 1 -1", "glVertex3f 1 2 -3", "glEnd"}),
              "count 1");
}

TEST(GeoParserTest, CollinearCornersSendTheNegatedZeroNormal) {
  const GeoRun run = RunGeo(FileText({"Line", "3", "0 0 0", "1 1 1", "2 2 2", "3 0 1 2 "}));
  ASSERT_FALSE(run.error);
  ASSERT_GE(run.calls.size(), 3u);
  // Calls 0 and 1 are glNewList and glBegin.
  EXPECT_EQ(run.calls[2], "glNormal3f -0 -0 -0");
  // 11 is the list's two calls, glBegin, the normal, three pairs of texture coordinate and vertex,
  // and glEnd.
  EXPECT_EQ(run.calls.size(), 11u) << "the face is still emitted";
}

TEST(GeoParserTest, LineEndStylesAndTheLastLineEndGiveIdenticalCalls) {
  const Lines lines = Square({"4 0 1 2 3 ", "", "4 3 2 1 0 "});
  const GeoRun reference = RunGeo(FileText(lines, "\r\n"));
  // Two squares of 11 calls each and the two calls of the list; the empty line between them adds
  // none.
  ASSERT_EQ(reference.calls.size(), 24u);
  for (const char* line_end : {"\r", "\n"})
    EXPECT_EQ(RunGeo(FileText(lines, line_end)).calls, reference.calls) << int(line_end[0]);
  std::string without_last_line_end = FileText(lines, "\r\n");
  // Takes off only the final "\r\n". The blank after the last index stays, since without it the
  // line would be an error.
  without_last_line_end.resize(without_last_line_end.size() - 2);
  EXPECT_EQ(RunGeo(without_last_line_end).calls, reference.calls);
  // Numbers are sought across line ends: vertices may be spread over lines.
  EXPECT_EQ(RunGeo("Square\r\n\r\n 4\r\n0\r\n0 0\r\n1 0 0\r\n1 1 0\r\n0 1 0\r\n4 0 1 2 3 \r\n").calls,
            InList(kSquareFront));
}

TEST(GeoParserTest, CtrlZEndsTheFile) {
  // The first face is complete before the Ctrl-Z and is drawn; the line after it is never reached.
  ExpectCalls(RunGeo(FileText(Square({"4 0 1 2 3 \x1a", "4 0 1 2 3 "}))), InList(kSquareFront),
              "after a face");
  // The literal is split because a hex escape takes in every hex digit that follows: "\x1a4" would
  // be read as one escape.
  ExpectCalls(RunGeo(FileText(Square({"\x1a" "4 0 1 2 3 "}))), InList({}), "before a face");
  // The second vertex breaks off after two numbers. As with a file that ends there, the result is
  // an empty list and not an error.
  ExpectCalls(RunGeo("Square\r\n4\r\n0 0 0\r\n1 0\x1a 0\r\n1 1 0\r\n0 1 0\r\n4 0 1 2 3 \r\n"),
              InList({}), "inside the vertices");
}

TEST(GeoParserTest, EndOfFileInsideTheVerticesGivesAnEmptyList) {
  // The first cut falls right after the count's line end and the last just before the face line.
  // The search for the face cannot stop at the count, because a line end follows that 4 and not a
  // blank.
  const std::string full = FileText(Square({"4 0 1 2 3 "}));
  const std::size_t faces_start = full.find("4 0 1 2 3 ");
  // Every cut after the count and inside the vertex section.
  for (std::size_t cut = full.find("0 0 0"); cut < faces_start; ++cut)
    ExpectCalls(RunGeo(full.substr(0, cut)), InList({}), "cut at " + std::to_string(cut));
  // A huge count with a short file neither allocates the table nor fails.
  ExpectCalls(RunGeo(FileText({"Big", "178956970", "1 2 3"})), InList({}), "huge count");
}

// One bad file with everything its failure must show. The line counts from 1 and is where the
// offending text stands, not where the parser had got to.
struct ErrorCase {
  std::string name;
  std::string file;
  std::string message;
  int line;
  Lines calls;  // made before and while the error ends the load
};

TEST(GeoParserTest, EveryBadInputStopsWithItsMessageAndLine) {
  // A bad index is found after glBegin but before the normal is sent. glEnd and glEndList still
  // follow, so an error leaves neither the face nor the list open.
  const Lines kBrokenSquare = {"glNewList 1 GL_COMPILE", "glBegin GL_QUADS", "glEnd", "glEndList"};
  const ErrorCase cases[] = {
      {"count not a number", FileText({"T", "4x", "0 0 0"}), "Invalid numeric input", 2, {}},
      {"count real", FileText({"T", "4.0", "0 0 0"}), "Invalid numeric input", 2, {}},
      {"count beyond 32 bits", FileText({"T", "4294967297", "0 0 0"}), "Invalid numeric input", 2, {}},
      {"coordinate", FileText({"T", "2", "0 0 0", "1 a 0"}), "Invalid numeric input", 4, {}},
      {"first coordinate before count check", FileText({"T", "999999999", "0 0 zero"}),
       "Invalid numeric input", 3, {}},
      {"coordinate out of range", FileText({"T", "1", "0 1e39 0"}), "Floating point overflow", 3, {}},
      {"count too large", FileText({"T", "178956971", "0 0 0"}), "Integer overflow", 2, {}},
      {"count zero", FileText({"T", "0", "0 0 0"}), "Vertex count 0 is less than 1", 2, {}},
      {"count negative", FileText({"T", "-3"}), "Vertex count -3 is less than 1", 2, {}},
      {"no count", "Title only", "Vertex count 0 is less than 1", 1, {}},
      {"tabs between indices", FileText(Square({"4\t0\t1\t2\t3"})), "'' is not a valid integer value",
       7, kBrokenSquare},
      {"tabs and a last blank", FileText(Square({"4 0\t1\t2\t3 "})),
       "'0\t1\t2\t3' is not a valid integer value", 7, kBrokenSquare},
      {"no blank after last index", FileText(Square({"4 0 1 2 3"})), "'' is not a valid integer value",
       7, kBrokenSquare},
      {"extra blank", FileText(Square({"4 0  1 2 3 "})), "'' is not a valid integer value", 7,
       kBrokenSquare},
      {"digit alone", FileText(Square({"4"})), "'' is not a valid integer value", 7, kBrokenSquare},
      {"letter index", FileText(Square({"4 0 1 x 3 "})), "'x' is not a valid integer value", 7,
       kBrokenSquare},
      {"index beyond 32 bits", FileText(Square({"4 0 1 2 99999999999 "})),
       "'99999999999' is not a valid integer value", 7, kBrokenSquare},
      {"index of ten digits beyond 32 bits", FileText(Square({"4 0 1 2 2147483648 "})),
       "'2147483648' is not a valid integer value", 7, kBrokenSquare},
      {"index magnitude", FileText(Square({"4 0 715827883 2 3 "})), "Integer overflow", 7, kBrokenSquare},
      {"negative index magnitude", FileText(Square({"4 -715827883 1 2 3 "})), "Integer overflow", 7,
       kBrokenSquare},
      {"index N", FileText(Square({"4 0 1 2 4 "})), "Vertex index 4 is out of range (4 vertices)", 7,
       kBrokenSquare},
      {"index below magnitude limit", FileText(Square({"4 0 1 2 715827882 "})),
       "Vertex index 715827882 is out of range (4 vertices)", 7, kBrokenSquare},
      {"error on a later face", FileText(Square({"4 0 1 2 3 ", "x", "3 0 1 9 "})),
       "Vertex index 9 is out of range (4 vertices)", 9,
       Concat(Concat({"glNewList 1 GL_COMPILE"}, kSquareFront),
              {"glBegin GL_POLYGON", "glEnd", "glEndList"})},
  };
  for (const ErrorCase& c : cases) {
    const GeoRun run = RunGeo(c.file);
    // Stops the test here, since the checks below read the error.
    ASSERT_TRUE(run.error) << c.name;
    EXPECT_EQ(run.error->Message(), c.message) << c.name;
    EXPECT_EQ(run.error->File(), "test.geo") << c.name;
    EXPECT_EQ(run.error->Line(), c.line) << c.name;
    EXPECT_EQ(run.calls, c.calls) << c.name;
  }
}

TEST(GeoParserTest, ListNumberIsPassedThrough) {
  // Without face lines only the opening and closing calls remain, and the number appears in the
  // first.
  const GeoRun run = RunGeo(FileText(Square({})), false, 23);
  EXPECT_EQ(run.calls, (Lines{"glNewList 23 GL_COMPILE", "glEndList"}));
}

// ---- Memory over huge tokens and lines ----

long PeakResidentKiB() {
  // ru_maxrss is the highest resident size the process has reached, in KiB on Linux. It never
  // falls, so only the growth between two readings says something about the work done between
  // them.
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Writes `head`, `repeat` copies of `piece` (in large chunks, so that writing costs little
// memory) and `tail` to a new file.
std::string WriteLongFile(const vivovoz::testing::TempDir& dir, const std::string& name, const std::string& head,
                          const std::string& piece, std::size_t repeat, const std::string& tail) {
  const std::string path = dir / name;
  std::ofstream out(path, std::ios::binary);
  out << head;
  std::string chunk;
  // The chunk holds whole pieces, up to 1 MiB: 524288 copies of "3 ". The piece must be neither
  // empty nor longer than that, or the loop below could not advance.
  for (std::size_t i = 0; i < 1024 * 1024 / piece.size(); ++i) chunk += piece;
  const std::size_t per_chunk = chunk.size() / piece.size();
  for (std::size_t done = 0; done < repeat; done += per_chunk) {
    // The last round writes only what is left: 30 million copies of "3 " take 57 full chunks and
    // then 115584 pieces.
    const std::size_t now = std::min(per_chunk, repeat - done);
    out.write(chunk.data(), static_cast<std::streamsize>(now * piece.size()));
  }
  out << tail;
  return path;
}

// Parses straight from disk and only once. RunGeo needs the whole text in memory and loads it
// twice, which would drown the measurement.
GeoRun RunGeoFile(const std::string& path) {
  auto reader = platform::TextFileReader::OpenNative(path, "big.geo");
  RecordingSink sink;
  GeoRun run;
  try {
    run.summary = ParseGeo(reader, 1, false, sink);
  } catch (const platform::Exception& e) {
    run.error = e;
  }
  // Taken after the catch, so the calls made before an error are kept.
  run.calls = CallTexts(sink.Calls());
  return run;
}

// A 200 MB number token is an error on its line and a face line of 30 million indices draws its
// face from the first four; neither raises the peak memory by more than a fraction of its size
// (the reader keeps a fixed block).
TEST(GeoFileMemoryTest, HugeTokensAndFaceLinesAreReadInFixedMemory) {
  vivovoz::testing::TempDir dir;
  // 48 MiB lies below both inputs, about 190 MiB for the token and 57 MiB for the face line, so
  // holding either one whole would break the bound.
  constexpr long kBoundKiB = 48 * 1024;

  const std::string token_file =
      WriteLongFile(dir, "token.geo", "Token\r\n1\r\n1 ", "5", 200'000'000, " 0\r\n");
  // Read after the file is written, so that the writing does not count as growth.
  long before = PeakResidentKiB();
  const GeoRun token = RunGeoFile(token_file);
  EXPECT_LT(PeakResidentKiB() - before, kBoundKiB) << "peak before: " << before << " KiB";
  ASSERT_TRUE(token.error);
  EXPECT_EQ(token.error->Message(), "Invalid numeric input");
  EXPECT_EQ(token.error->Line(), 3);
  EXPECT_TRUE(token.calls.empty());

  // The first four indices make the square and the 30 million after them are surplus. The triangle
  // on the next line shows that the parser still finds the end of the long line.
  const std::string face_file = WriteLongFile(dir, "faces.geo", FileText(Square({})) + "4 0 1 2 3 ", "3 ",
                                              30'000'000, "\r\n3 0 1 2 \r\n");
  before = PeakResidentKiB();
  const GeoRun faces = RunGeoFile(face_file);
  EXPECT_LT(PeakResidentKiB() - before, kBoundKiB) << "peak before: " << before << " KiB";
  // The same two faces without the surplus indices serve as the reference.
  ExpectCalls(faces, RunGeo(FileText(Square({"4 0 1 2 3 ", "3 0 1 2 "}))).calls, "30 million indices");
  EXPECT_EQ(faces.summary.face_lines, 2);
}

}  // namespace
}  // namespace vivovoz::models
