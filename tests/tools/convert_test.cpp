// Model conversion: OBJ files turned into .geo and .raw and read back by the programs' own
// parsers, round trips, the errors of bad OBJ files, and the splitting of polygons.

#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>
#include <array>
#include <bit>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "component/models/geo_parser.h"
#include "component/models/raw_parser.h"
#include "component/models/recording_sink.h"
#include "platform/exception.h"
#include "tests/support/temp_dir.h"
#include "tools/vivovoz/model_convert.h"
#include "tools/vivovoz/obj_reader.h"
#include "tools/vivovoz/polygon_split.h"

namespace vivovoz::convert {
namespace {

using Lines = std::vector<std::string>;
using models::RecordedCall;

// The arguments of a call's text with negative zeros read as zeros: the geometry, not the sign.
std::string Arguments(const RecordedCall& call) {
  // The call's name goes up to the first blank, and the rest is its arguments. In a text without a
  // blank, find gives npos, npos + 1 wraps to 0, and the whole text is kept.
  const std::string text = models::CallText(call);
  // The blanks added at both ends let the search below find a negative zero in first or last place
  // too: "-0 1 -0" becomes " -0 1 -0 ".
  std::string args = " " + text.substr(text.find(' ') + 1) + " ";
  // The search starts again from the front after each replacement, because neighbours share a
  // blank: in " -0 -0 " the second match exists only with the blank that ended the first. A number
  // such as -0.5 is left alone, as no blank follows its 0.
  for (std::size_t at; (at = args.find(" -0 ")) != std::string::npos;) args.replace(at, 4, " 0 ");
  return args.substr(1, args.size() - 2);
}

// What a recorded model draws, one line per primitive: the primitive, the normal, and the
// corners in the order they are sent ("GL_QUADS n 0 0 1 | 0 0 0 | 1 0 0 | ..."). Texture
// coordinates are fixed by the loaders and left out.
Lines Primitives(const std::vector<RecordedCall>& calls) {
  Lines lines;
  std::string current;
  // The line is built in the order of the calls: a begin starts it afresh, normals and vertices
  // extend it, and an end stores it. A primitive that is never ended therefore leaves no line, and
  // a missing normal shows as a missing " n " part.
  for (const RecordedCall& call : calls) {
    const std::string args = Arguments(call);
    switch (call.kind) {
      case RecordedCall::Kind::kBegin: current = args; break;
      case RecordedCall::Kind::kNormal: current += " n " + args; break;
      case RecordedCall::Kind::kVertex: current += " | " + args; break;
      case RecordedCall::Kind::kEnd: lines.push_back(current); break;
      default: break;
    }
  }
  return lines;
}

// What the walk-through's loader draws from .geo text.
Lines GeoPrimitives(const std::string& text) {
  auto reader = platform::TextFileReader::FromMemory(text, "converted.geo");
  models::RecordingSink sink;
  models::ParseGeo(reader, 1, false, sink);
  return Primitives(sink.Calls());
}

// What the inventory's loader draws from .raw text, as separate triangles.
Lines RawTriangles(const std::string& text) {
  auto reader = platform::TextFileReader::FromMemory(text, "converted.raw");
  models::RecordingSink sink;
  const models::RawSummary summary = models::ParseRaw(&reader, 1, sink);
  // The message is read only when the expectation fails, since the streamed part of a gtest macro
  // is not evaluated otherwise. That matters because first_problem holds nothing after a good
  // parse.
  EXPECT_FALSE(summary.first_problem) << summary.first_problem->message;
  // One batch for the whole file; cut it into one line per triangle as a .geo would draw it.
  Lines lines;
  std::string current;
  int corners = 0;
  for (const RecordedCall& call : sink.Calls()) {
    const std::string args = Arguments(call);
    // Each normal starts a new line, so the loader has to send one before the first corner of
    // every triangle; without it the line would keep the corners of the triangle before. The
    // GL_POLYGON label is put in by hand to make these lines comparable with those from
    // Primitives.
    if (call.kind == RecordedCall::Kind::kNormal) current = "GL_POLYGON n " + args;
    if (call.kind != RecordedCall::Kind::kVertex) continue;
    current += " | " + args;
    // The corner count runs through the whole batch: corners 1 to 3 complete the first line, 4 to
    // 6 the second. One or two corners left at the end would give no line.
    if (++corners % 3 == 0) lines.push_back(current);
  }
  return lines;
}

// Goes from text to text without touching the disk. The name passed to ConvertMesh appears in the
// title line of a .geo, as the exact text expected further down shows.
ConvertedModel ConvertObjText(const std::string& obj, ModelFormat format) {
  return ConvertMesh(ReadObjMesh(obj, "model.obj"), format, "model.obj");
}

// One OBJ text and the primitives it must give. The same case feeds the .geo test, which compares
// with the drawn lines, and the .raw test, which compares the two formats with each other.
struct ObjCase {
  const char* name;
  const char* obj;
  Lines drawn;  // what the walk-through draws from the .geo; the inventory draws the same,
                // quadrilaterals split along the diagonal from their first corner
};

// The corners run counter-clockwise seen from positive z, hence the normal 0 0 1. Cases that
// differ from this text only in notation share its expected line.
const char kTriangle[] = "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n";
// Drawn c, a, b: the corners of the face, from its last (see corner_order.h).
const Lines kTriangleDrawn = {"GL_POLYGON n 0 0 1 | 0 1 0 | 0 0 0 | 1 0 0"};

// A triangle with corners 1 2 3 is drawn 3 1 2, and a quadrilateral 1 2 3 4 is drawn 3 4 1 2;
// neither changes the winding. The pentagon gives the triangles 1 2 3, 1 3 4 and 1 4 5, each
// rotated in that way. In the case with negative indices four vertices stand before the face, so
// -3 -2 -1 mean 2 3 4, and the vertex after the face must not shift them.
const ObjCase kObjCases[] = {
    {"Triangle", kTriangle, kTriangleDrawn},
    {"QuadInOrderWithItsNormal",
     "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nf 1 2 3 4\n",
     {"GL_QUADS n 0 0 1 | 1 1 0 | 0 1 0 | 0 0 0 | 1 0 0"}},
    {"ZIsKeptAsWritten",
     "v 0 0 2\nv 0 1 2\nv 0 0 3\nf 1 2 3\n",
     {"GL_POLYGON n 1 0 0 | 0 0 3 | 0 0 2 | 0 1 2"}},
    {"ConvexPentagonBecomesTheFanFromItsFirstCorner",
     "v 0 0 0\nv 2 0 0\nv 3 1 0\nv 1 2 0\nv -1 1 0\nf 1 2 3 4 5\n",
     {"GL_POLYGON n 0 0 1 | 3 1 0 | 0 0 0 | 2 0 0", "GL_POLYGON n 0 0 1 | 1 2 0 | 0 0 0 | 3 1 0",
      "GL_POLYGON n 0 0 1 | -1 1 0 | 0 0 0 | 1 2 0"}},
    {"ConcaveQuadIsSplitAtItsReflexCorner",  // an arrow head pointing up, the notch at (1, 1)
     "v 1 1 0\nv 2 0 0\nv 1 3 0\nv 0 0 0\nf 1 2 3 4\n",
     {"GL_POLYGON n 0 0 1 | 1 3 0 | 1 1 0 | 2 0 0", "GL_POLYGON n 0 0 1 | 0 0 0 | 1 1 0 | 1 3 0"}},
    {"NegativeIndicesCountBackFromTheLineTheyStandOn",
     "v 9 9 9\nv 0 0 0\nv 1 0 0\nv 0 1 0\nf -3 -2 -1\nv 5 5 5\n", kTriangleDrawn},
    {"AllIndexFormsNormalsAndTextureCoordinatesIgnored",
     "v 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0 0\nvt 1 0\nvt 0 1\nvn 0 0 -1\n"
     "f 1/1/1 2/2/1 3/3/1\nf 1//1 2//1 3//1\nf 1/1 2/2 3/3\n",
     {kTriangleDrawn[0], kTriangleDrawn[0], kTriangleDrawn[0]}},
    {"CommentsGroupsObjectsMaterialsSmoothingAndLinesIgnored",
     "# a triangle\nmtllib none.mtl\no thing\ng part one\nusemtl red\ns 1\n"
     "v 0 0 0\n  v 1 0 0 # trailing\n\tv 0 1 0\nl 1 2\np 3\nf 1 2 3\n",
     kTriangleDrawn},
    {"WeightAndColoursAfterTheCoordinatesIgnored",
     "v 0 0 0 0.5\nv 1 0 0 1 0 0\nv 0 1 0 0 1 0\nf 1 2 3\n", kTriangleDrawn},
    {"CarriageReturnLineEndsAndNoFinalLineEnd", "v 0 0 0\r\nv 1 0 0\rv 0 1 0\r\nf 1 2 3", kTriangleDrawn},
    {"VerticesAfterTheirFace", "f 1 2 3\nv 0 0 0\nv 1 0 0\nv 0 1 0\n", kTriangleDrawn},
};

// Holds no state of its own; it only names the suite, so that both tests below run once for every
// entry of kObjCases.
class ObjToProgramsTest : public ::testing::TestWithParam<ObjCase> {};

TEST_P(ObjToProgramsTest, WalkThroughDrawsTheObjModelAsWritten) {
  const ConvertedModel geo = ConvertObjText(GetParam().obj, ModelFormat::kGeo);
  EXPECT_EQ(GeoPrimitives(geo.text), GetParam().drawn);
}

TEST_P(ObjToProgramsTest, InventoryDrawsTheSameSurfaceInTriangles) {
  // The same model through .raw: every face a triangle, the .geo's triangles unchanged.
  const Lines via_geo = GeoPrimitives(ConvertObjText(GetParam().obj, ModelFormat::kGeo).text);
  const Lines via_raw = RawTriangles(ConvertObjText(GetParam().obj, ModelFormat::kRaw).text);
  // Triangles are compared by their whole line, normal and starting corner included. The halves of
  // a quadrilateral have no line of their own in the .geo, so they are only counted.
  std::size_t triangles_in_geo = 0;
  for (const std::string& primitive : via_geo) {
    if (primitive.starts_with("GL_POLYGON")) {
      ++triangles_in_geo;
      EXPECT_NE(std::find(via_raw.begin(), via_raw.end(), primitive), via_raw.end()) << primitive;
    }
  }
  // Whatever is not a GL_POLYGON counts as a quadrilateral, which .raw can hold only as two
  // triangles. The pentagon gives 3 + 2 * 0 = 3 lines, the convex quadrilateral 0 + 2 * 1 = 2.
  const std::size_t quads_in_geo = via_geo.size() - triangles_in_geo;
  EXPECT_EQ(via_raw.size(), triangles_in_geo + 2 * quads_in_geo);
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits, without blanks or hyphens.
INSTANTIATE_TEST_SUITE_P(Fixtures, ObjToProgramsTest, ::testing::ValuesIn(kObjCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ObjToGeoTest, WritesTheFileTheLoaderReverses) {
  // z negated, corners b a d c, one blank after every index, CR LF line ends.
  const ConvertedModel geo = ConvertObjText("v 0 0 1\nv 1 0 1\nv 1 1 1\nv 0 1 1\nf 1 2 3 4\n", ModelFormat::kGeo);
  // Indices count from 0 here and from 1 in OBJ, so face 1 2 3 4 is a b c d = 0 1 2 3 and is
  // written b a d c = 1 0 3 2. Read backwards that is 2 3 0 1, the order c d a b which the
  // quadrilateral case above expects to be drawn.
  EXPECT_EQ(geo.text,
            "Model converted from model.obj by vivovoz convert\r\n4\r\n"
            "0 0 -1\r\n1 0 -1\r\n1 1 -1\r\n0 1 -1\r\n4 1 0 3 2 \r\n");
  EXPECT_EQ(geo.vertices, 4u);
  EXPECT_EQ(geo.faces, 1u);
  // A convex quadrilateral fits a .geo face line as it is, so nothing is split. The same face
  // counts as split in the .raw test below.
  EXPECT_EQ(geo.split_faces, 0);
}

// The texture coordinates (s, t) recorded at the corner (x, y).
using TexCoordsAt = std::map<std::pair<float, float>, std::array<float, 2>>;
// The lookup adds an entry of zeros when the corner is absent, which is why the map is not const
// and why the test asserts the number of corners before it calls this. Floats can serve as keys
// because the corners lie at 0 and 1.
std::array<float, 2> At(TexCoordsAt& face, float x, float y) { return face[{x, y}]; }

TEST(ObjToGeoTest, PictureStandsUprightOnFacesStartingAtTheirBottomLeft) {
  // A quadrilateral and a triangle from the bottom-left corner, counter-clockwise. On each, s
  // must grow by one from the left corner to the right and t from the bottom to the top.
  const std::string obj = "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nf 1 2 3 4\nf 1 2 4\n";
  const std::string geo = ConvertObjText(obj, ModelFormat::kGeo).text;
  auto reader = platform::TextFileReader::FromMemory(geo, "t.geo");
  models::RecordingSink sink;
  models::ParseGeo(reader, 1, false, sink);
  TexCoordsAt quad, triangle;
  auto* face = &quad;
  std::array<float, 2> st{};
  int primitives = 0;
  for (const RecordedCall& call : sink.Calls()) {
    // The old value of the counter is compared: the first begin sees 0 and stays with the
    // quadrilateral, the second sees 1 and moves on to the triangle. Other calls stop at the first
    // condition and do not count.
    if (call.kind == RecordedCall::Kind::kBegin && primitives++ == 1) face = &triangle;
    // A texture coordinate applies to the vertices sent after it, as in OpenGL, so it is kept
    // until the next kVertex call stores it with its position.
    if (call.kind == RecordedCall::Kind::kTexCoord) st = {call.v[0], call.v[1]};
    // Inserting keeps the first entry for a position. A corner sent twice would leave the map one
    // short, and the size assertions below would notice.
    if (call.kind == RecordedCall::Kind::kVertex) face->insert({{call.v[0], call.v[1]}, st});
  }
  ASSERT_EQ(quad.size(), 4u);
  EXPECT_EQ(At(quad, 1, 0)[0] - At(quad, 0, 0)[0], 1) << "s from bottom left to bottom right";
  EXPECT_EQ(At(quad, 1, 1)[0] - At(quad, 0, 1)[0], 1) << "s from top left to top right";
  EXPECT_EQ(At(quad, 0, 1)[1] - At(quad, 0, 0)[1], 1) << "t from bottom left to top left";
  EXPECT_EQ(At(quad, 1, 1)[1] - At(quad, 1, 0)[1], 1) << "t from bottom right to top right";
  ASSERT_EQ(triangle.size(), 3u);
  EXPECT_EQ(At(triangle, 1, 0)[0] - At(triangle, 0, 0)[0], 1) << "s along the bottom edge";
  EXPECT_EQ(At(triangle, 0, 0)[1], At(triangle, 1, 0)[1]) << "bottom edge level";
  EXPECT_EQ(At(triangle, 0, 1)[1] - At(triangle, 0, 0)[1], 1) << "apex at the top";
}

// The face a b c d is split into a b c and a c d, and each triangle is written second, first,
// third corner: b a c, then c a d. Unlike in a .geo, z keeps its sign.
TEST(ObjToRawTest, WritesEachTriangleAsBACWithCoordinatesAsWritten) {
  const ConvertedModel raw = ConvertObjText("v 0 0 1\nv 1 0 1\nv 1 1 1\nv 0 1 1\nf 1 2 3 4\n", ModelFormat::kRaw);
  EXPECT_EQ(raw.text, "1 0 1\r\n0 0 1\r\n1 1 1\r\n1 1 1\r\n0 0 1\r\n0 1 1\r\n");
  // The format has no shared vertex table, so the count is that of the written corners, 2
  // triangles * 3. The number of split faces refers to the source, where one quadrilateral was
  // cut.
  EXPECT_EQ(raw.vertices, 6u);
  EXPECT_EQ(raw.faces, 2u);
  EXPECT_EQ(raw.split_faces, 1);
}

// ---- Round trips ----

void ExpectSameMesh(const Mesh& expected, const Mesh& actual) {
  // The sizes are asserted because the loops index both meshes with one counter. A failed
  // assertion leaves only this function, and the calling test goes on.
  ASSERT_EQ(expected.positions.size(), actual.positions.size());
  const auto bits = [](const TVertex& p) {  // bit for bit: a negative zero stays negative
    return std::array<uint32_t, 3>{std::bit_cast<uint32_t>(p.X), std::bit_cast<uint32_t>(p.Y), std::bit_cast<uint32_t>(p.Z)};
  };
  for (std::size_t i = 0; i < expected.positions.size(); ++i)
    EXPECT_EQ(bits(expected.positions[i]), bits(actual.positions[i])) << "vertex " << i;
  ASSERT_EQ(expected.faces.size(), actual.faces.size());
  for (std::size_t f = 0; f < expected.faces.size(); ++f) {
    // The lists are compared in order from the first corner, so a face that comes back rotated
    // fails even though it would look the same.
    const auto a = expected.Corners(expected.faces[f]);
    const auto b = actual.Corners(actual.faces[f]);
    EXPECT_EQ(std::vector<uint32_t>(a.begin(), a.end()), std::vector<uint32_t>(b.begin(), b.end())) << "face " << f;
  }
}

// Triangles and a quadrilateral, a vertex no face uses, a negative zero, numbers that have no
// short decimal form.
const char kRoundTripObj[] =
    "v 0.1 -0 3.4028235e38\nv 1e-45 0.333333343 -7\nv 123456.789 2 0\nv -1 -2 -3\nv 8 -2 -3\n"
    "v 8 8 -3\nv -1 8 -3\nv 0.7 0.7 -0.7\nf 4 5 6 7\nf 3 2 1\nf 6 1 2\n";

// The z coordinates are negated on the way into the .geo and again on the way back. Negation flips
// only the sign bit, so the bits must match at the end, provided that the decimal text in between
// carries enough digits to restore each float.
TEST(RoundTripTest, ObjThroughGeoKeepsEveryVertexAndFace) {
  testing::TempDir dir;
  const std::string obj = dir.Write("model.obj", kRoundTripObj);
  ConvertModelFile(obj, dir / "model.geo");
  ConvertModelFile(dir / "model.geo", dir / "again.obj");
  ExpectSameMesh(ReadModel(obj, ModelFormat::kObj), ReadModel(dir / "again.obj", ModelFormat::kObj));
}

TEST(RoundTripTest, GeoThroughObjKeepsTheTableAndTheFaceLines) {
  testing::TempDir dir;
  // The vertex 9 9 9 must survive although the first face does not use it. The line with the index
  // -1 counts as a face, while the last line, which does not start with a corner count, adds none.
  const std::string geo = dir.Write("model.geo",
                                    "Shipped\r\n5\r\n0 0 0\r\n1 0 0\r\n1 1 0.5\r\n0 1 -0.25\r\n9 9 9\r\n"
                                    "4 0 1 2 3 \r\n3 -1 2 1 \r\nnot a face\r\n");
  ConvertModelFile(geo, dir / "model.obj");
  ConvertModelFile(dir / "model.obj", dir / "again.geo");
  const Mesh before = ReadModel(geo, ModelFormat::kGeo);
  ExpectSameMesh(before, ReadModel(dir / "again.geo", ModelFormat::kGeo));
  EXPECT_EQ(before.positions.size(), 5u);
  EXPECT_EQ(before.faces.size(), 2u);
}

TEST(RoundTripTest, RawThroughObjDrawsTheSameTriangles) {
  testing::TempDir dir;
  const std::string raw = dir.Write("model.raw", "0 0 0\r\n1 0 0\r\n0 1 0\r\n1 0 0\r\n1 1 0\r\n0 1 0\r\n\r\n");
  // Of the six corners in the two triangles only four differ: 0 0 0, 1 0 0, 0 1 0 and 1 1 0. OBJ
  // has a vertex table, so the shared ones are merged here and written out again in full on the
  // way back to .raw.
  ConvertModelFile(raw, dir / "model.obj");
  const Mesh obj = ReadModel(dir / "model.obj", ModelFormat::kObj);
  EXPECT_EQ(obj.positions.size(), 4u) << "shared corners written once";
  EXPECT_EQ(obj.faces.size(), 2u) << "the empty line's triangle at the origin left out";
  ConvertModelFile(dir / "model.obj", dir / "again.raw");
  std::ifstream again(dir / "again.raw", std::ios::binary);
  // The extra parentheses around the first iterator are needed: without them the line would
  // declare a function instead of a string.
  const std::string text((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "0 0 0\r\n1 0 0\r\n0 1 0\r\n1 0 0\r\n1 1 0\r\n0 1 0\r\n");
}

TEST(RoundTripTest, GeoToRawDrawsWhatTheWalkThroughDraws) {
  testing::TempDir dir;
  const std::string geo = dir.Write("t.geo", "T\r\n3\r\n0 0 0\r\n1 0 0\r\n0 1 0\r\n3 0 1 2 \r\n");
  ConvertModelFile(geo, dir / "t.raw");
  std::ifstream raw(dir / "t.raw", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(raw)), std::istreambuf_iterator<char>());
  std::ifstream geo_in(geo, std::ios::binary);
  const std::string geo_text((std::istreambuf_iterator<char>(geo_in)), std::istreambuf_iterator<char>());
  // The face is a triangle, so both sides are lists of GL_POLYGON lines and can be compared
  // directly. A quadrilateral would be one line on the right and two on the left.
  EXPECT_EQ(RawTriangles(text), GeoPrimitives(geo_text));
}

// ---- Errors ----

struct ObjErrorCase {
  const char* name;
  const char* obj;
  // Counted from 1; 0 marks an error that belongs to the whole text, such as the lack of faces.
  int line;
  const char* message;
};

const ObjErrorCase kObjErrors[] = {
    {"CoordinateNotANumber", "v 0 0 0\nv 1 x 0\nf 1 2 1\n", 2, "'x' is not a number"},
    {"CoordinateWithTrailingText", "v 0 0 0\nv 1 2 3abc\n", 2, "'3abc' is not a number"},
    {"TwoCoordinates", "# c\nv 0 0\nf 1 1 1\n", 2, "a vertex needs three coordinates"},
    {"CoordinateBeyondFloat", "v 0 0 1e39\n", 1, "a coordinate is beyond the range of a float"},
    {"IndexZero", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 0 1 2\n", 4, "'0' is not a vertex index"},
    {"IndexNotANumber", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 c/1\n", 4, "'c/1' is not a vertex index"},
    {"IndexBeyondInt", "v 0 0 0\nf 1 1 99999999999\n", 2, "'99999999999' is not a vertex index"},
    {"TwoCorners", "v 0 0 0\nv 1 0 0\n\nf 1 2\n", 4, "a face needs at least 3 corners, this one has 2"},
    {"IndexBeyondTheLastVertex", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\nf 1 2 4\n", 5,
     "vertex index 4 is out of range (3 vertices)"},
    {"NegativeIndexBeforeTheFirstVertex", "v 0 0 0\nv 1 0 0\nf -1 -2 -3\nv 0 1 0\n", 3,
     "vertex index -3 reaches before the first vertex (2 vertices so far)"},
    {"EarliestLineWins", "v 0 0 0\nf 1 1 5\nv a 0 0\n", 2, "vertex index 5 is out of range (2 vertices)"},
    {"LineNumbersCountCarriageReturns", "v 0 0 0\rv 1 0 0\r\n\rf 1 2\n", 4,
     "a face needs at least 3 corners, this one has 2"},
    {"NoFaces", "# nothing but vertices\nv 0 0 0\nf   \n", 0, "no faces"},
    {"Empty", "", 0, "no faces"},
};

class ObjErrorTest : public ::testing::TestWithParam<ObjErrorCase> {};

TEST_P(ObjErrorTest, NamesTheFileAndLine) {
  // Only the platform's own exception is caught. One of another type leaves the test body, and
  // gtest reports it as a failure.
  try {
    ReadObjMesh(GetParam().obj, "bad.obj");
    FAIL() << "no error";
  } catch (const platform::Exception& e) {
    EXPECT_EQ(e.Message(), GetParam().message);
    EXPECT_EQ(e.File(), "bad.obj");
    EXPECT_EQ(e.Line(), GetParam().line);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ObjErrorTest, ::testing::ValuesIn(kObjErrors),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ProgramModelErrorTest, GeoAndRawErrorsAreTheLoadersWithTheirLines) {
  testing::TempDir dir;
  const std::string geo = dir.Write("bad.geo", "T\r\n3\r\n0 0 0\r\n1 0 0\r\n0 1 0\r\n3 0 1 3 \r\n");
  const std::string raw = dir.Write("bad.raw", "0 0 0\r\n1 zero 0\r\n0 1 0\r\n");
  const std::string empty_geo = dir.Write("empty.geo", "T\r\n1\r\n0 0 0\r\n");
  const struct {
    std::string file, message;
    int line;
  } cases[] = {
      {geo, "Vertex index 3 is out of range (3 vertices)", 6},
      {raw, "Invalid numeric input", 2},
      {empty_geo, "no faces", 0},
      {dir / "missing.geo", "File not found", 0},
      {dir / "missing.obj", "File not found", 0},
  };
  for (const auto& c : cases) {
    try {
      // The format is worked out from the file name and dereferenced unchecked, so every case
      // needs a name whose ending is known.
      ReadModel(c.file, *ModelFormatOf(c.file));
      // Records the failure without leaving the test, so the remaining cases still run.
      ADD_FAILURE() << c.file << ": no error";
    } catch (const platform::Exception& e) {
      EXPECT_EQ(e.Message(), c.message) << c.file;
      EXPECT_EQ(e.File(), c.file);
      EXPECT_EQ(e.Line(), c.line) << c.file;
    }
  }
}

// ---- Splitting polygons ----

double TwiceArea(std::span<const TVertex> positions, std::span<const uint32_t> corners) {
  // The shoelace sum over the edges, taken in x and y only: positive for counter-clockwise
  // corners, negative for clockwise ones. The unit square gives 0 + 1 + 1 + 0 = 2. The products
  // are formed in double, which holds the product of two floats without rounding.
  double area = 0;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const TVertex& a = positions[corners[i]];
    const TVertex& b = positions[corners[(i + 1) % corners.size()]];
    area += double{a.X} * b.Y - double{b.X} * a.Y;
  }
  return area;
}

struct PolygonCase {
  const char* name;
  std::vector<TVertex> outline;  // counter-clockwise in the z = 0 plane
};

// ReflexFirstCorner starts at its notch, and Comb and Star have several reflex corners.
// CollinearCorners has 1 0 0 in the middle of a straight edge, where a triangle without area may
// arise.
const PolygonCase kPolygons[] = {
    {"Square", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}},
    {"LShape", {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}}},
    {"ReflexFirstCorner", {{1, 1, 0}, {0, 2, 0}, {0, 0, 0}, {2, 0, 0}, {2, 2, 0}}},
    {"Comb", {{0, 0, 0}, {5, 0, 0}, {5, 2, 0}, {4, 2, 0}, {4, 1, 0}, {3, 1, 0}, {3, 2, 0}, {2, 2, 0},
              {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}}},
    {"CollinearCorners", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {2, 2, 0}, {0, 2, 0}}},
    {"Star", {{0, 3, 0}, {-1, 1, 0}, {-3, 1, 0}, {-1.5f, -0.5f, 0}, {-2, -3, 0}, {0, -1.5f, 0},
              {2, -3, 0}, {1.5f, -0.5f, 0}, {3, 1, 0}, {1, 1, 0}}},
};

class SplitTest : public ::testing::TestWithParam<PolygonCase> {};

TEST_P(SplitTest, TrianglesCoverThePolygonExactlyWithItsWinding) {
  const std::vector<TVertex>& outline = GetParam().outline;
  for (const bool facing_back : {false, true}) {
    std::vector<uint32_t> corners;
    // The second round lists the same outline backwards, for four corners 3 2 1 0, which turns the
    // polygon over without touching its positions.
    for (uint32_t i = 0; i < outline.size(); ++i) corners.push_back(facing_back ? uint32_t(outline.size()) - 1 - i : i);
    std::vector<uint32_t> triangles;
    SplitIntoTriangles(outline, corners, triangles);
    // A simple polygon with n corners splits into n - 2 triangles: the L shape with 6 corners
    // gives 4 triangles, hence 12 indices.
    ASSERT_EQ(triangles.size(), 3 * (outline.size() - 2));
    double covered = 0;
    for (std::size_t t = 0; t < triangles.size(); t += 3) {
      const double area = TwiceArea(outline, std::span(triangles).subspan(t, 3));
      // Each triangle turns the same way as the polygon (collinear corners may give none).
      EXPECT_GE(facing_back ? -area : area, 0) << "triangle " << t / 3;
      covered += area;
    }
    // The sum alone proves little, since the signed areas of a fan from one corner add up to the
    // same value even where its triangles leave the polygon. Together with the sign check on each
    // triangle it rules out gaps and overlaps.
    EXPECT_DOUBLE_EQ(covered, TwiceArea(outline, corners));
  }
}

INSTANTIATE_TEST_SUITE_P(Polygons, SplitTest, ::testing::ValuesIn(kPolygons),
                         [](const auto& info) { return std::string(info.param.name); });

// Large concave outlines, split exactly (not by the fan): a star, a comb and a double spiral
// of thousands of corners.
std::vector<TVertex> StarOutline(int corners) {
  std::vector<TVertex> outline;
  for (int i = 0; i < corners; ++i) {
    // Tips at radius 1 alternate with notches at 0.4. The count should be even, or the last corner
    // and the first would both be tips.
    const double angle = 2 * M_PI * i / corners, radius = i % 2 ? 0.4 : 1.0;
    outline.push_back({float(radius * std::cos(angle)), float(radius * std::sin(angle)), 0});
  }
  return outline;
}

std::vector<TVertex> CombOutline(int teeth) {
  std::vector<TVertex> outline = {{0, 0, 0}, {float(2 * teeth), 0, 0}};
  // Works back from right to left, four corners a tooth: up the outer side, across the top, down
  // to height 1 and along the gap. One tooth gives 2 0, then 2 2, 1 2, 1 1 and 0 1, so the outline
  // has 2 + 4 * teeth corners.
  for (int t = teeth; t >= 1; --t) {
    const float x = float(2 * t);
    outline.insert(outline.end(), {{x, 2, 0}, {x - 1, 2, 0}, {x - 1, 1, 0}, {x - 2, 1, 0}});
  }
  return outline;
}

std::vector<TVertex> SpiralOutline(int corners_per_arm, double turns) {
  std::vector<TVertex> outline;
  for (int i = 0; i < corners_per_arm; ++i) {
    // The way out runs at radii from 1 to just under 11, and the way back below follows the same
    // angles 0.3 closer in, which leaves a band of even width. With 3 turns neighbouring windings
    // are about 3.3 apart, so the band does not touch itself.
    const double angle = turns * 2 * M_PI * i / corners_per_arm, radius = 1 + 10.0 * i / corners_per_arm;
    outline.push_back({float(radius * std::cos(angle)), float(radius * std::sin(angle)), 0});
  }
  for (int i = corners_per_arm - 1; i >= 0; --i) {
    const double angle = turns * 2 * M_PI * i / corners_per_arm, radius = 0.7 + 10.0 * i / corners_per_arm;
    outline.push_back({float(radius * std::cos(angle)), float(radius * std::sin(angle)), 0});
  }
  return outline;
}

TEST(SplitTest, LargeConcaveOutlinesAreCoveredExactly) {
  const struct {
    const char* name;
    std::vector<TVertex> outline;
  } cases[] = {
      {"star of 4096", StarOutline(4096)},
      {"comb of 2048 teeth", CombOutline(2048)},
      {"spiral of 2 x 2048", SpiralOutline(2048, 3)},
  };
  for (const auto& c : cases) {
    std::vector<uint32_t> corners(c.outline.size());
    for (uint32_t i = 0; i < corners.size(); ++i) corners[i] = i;
    std::vector<uint32_t> triangles;
    // The result is true when the outline was really split and false when the fan was used
    // instead, as the test of the corner limit shows.
    EXPECT_TRUE(SplitIntoTriangles(c.outline, corners, triangles)) << c.name;
    ASSERT_EQ(triangles.size(), 3 * (corners.size() - 2)) << c.name;
    double covered = 0;
    int turned = 0;
    for (std::size_t t = 0; t < triangles.size(); t += 3) {
      const double area = TwiceArea(c.outline, std::span(triangles).subspan(t, 3));
      // Counts the triangles with negative area, as these outlines run counter-clockwise. Counting
      // them gives one message for each outline instead of thousands.
      turned += area < 0;
      covered += area;
    }
    EXPECT_EQ(turned, 0) << c.name << ": triangles turned the other way (a fan?)";
    // The tolerance is relative, unlike in the small cases, because the corners come from sines
    // and cosines and thousands of rounded terms are added.
    EXPECT_NEAR(covered, TwiceArea(c.outline, corners), 1e-9 * std::abs(covered)) << c.name;
  }
}

TEST(SplitTest, AFaceBeyondTheCornerLimitIsAFanAndSaysSo) {
  // Two corners more than the limit, enough to make the splitter give up the exact method.
  const std::vector<TVertex> outline = StarOutline(int(kMaxEarClippedCorners) + 2);
  std::vector<uint32_t> corners(outline.size());
  for (uint32_t i = 0; i < corners.size(); ++i) corners[i] = i;
  std::vector<uint32_t> triangles;
  EXPECT_FALSE(SplitIntoTriangles(outline, corners, triangles));
  ASSERT_EQ(triangles.size(), 3 * (corners.size() - 2));
  // Index 15 is the first corner of the sixth triangle, taken as a sample. In a fan it is corner
  // 0, and the number of triangles stays n - 2.
  EXPECT_EQ(triangles[3 * 5], 0u);  // every triangle starts at the first corner
}

TEST(SplitTest, TiltedConcaveQuadIsFoundConcaveInItsOwnPlane) {
  // The arrow head of the fixtures, stood up in the y = z plane.
  const std::vector<TVertex> tilted = {{1, 1, 1}, {2, 0, 0}, {1, 3, 3}, {0, 0, 0}};
  // This one lies in the plane z = x + y and is a rhombus there, with all sides of length sqrt(2).
  const std::vector<TVertex> square = {{0, 0, 0}, {1, 0, 1}, {1, 1, 2}, {0, 1, 1}};
  const std::vector<uint32_t> corners = {0, 1, 2, 3};
  EXPECT_FALSE(IsConvexQuad(tilted, corners));
  EXPECT_TRUE(IsConvexQuad(square, corners));
  // Reversing the corners turns the normal round. The answer must stay the same, so convexity has
  // to be judged against the face's own normal and not a fixed direction.
  const std::vector<uint32_t> reversed = {3, 2, 1, 0};
  EXPECT_FALSE(IsConvexQuad(tilted, reversed));
  EXPECT_TRUE(IsConvexQuad(square, reversed));
}

}  // namespace
}  // namespace vivovoz::convert
