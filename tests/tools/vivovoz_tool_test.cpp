// `vivovoz check` and `vivovoz dump`, run as the user runs them.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/bmp_writer.h"
#include "tests/support/temp_dir.h"
#include "tests/tools/tool_runner.h"

namespace {

using vivovoz::testing::Lines;
using vivovoz::testing::ToolRun;

// Runs the built program in a temporary folder and compares its exit code and output lines with
// exact expectations. Most tests write small files through `dir` and call Run; those where a hang
// or memory use matters call RunToolMeasured, which adds a time limit and measurements. The dump
// tests build their expected calls from the kSquare constants with Concat. Exit code 0 means
// success, 1 a bad file and 2 a bad command line, and check reports bad files on standard output
// while dump also names them on standard error.
class VivovozToolTest : public ::testing::Test {
 protected:
  // Runs the tool in the temporary folder with `args`.
  ToolRun Run(const Lines& args) { return vivovoz::testing::RunTool(dir.Path(), args); }

  vivovoz::testing::TempDir dir;
};

const char kSquare[] = "Square\r\n4\r\n0 0 0\r\n1 0 0\r\n1 1 0\r\n0 1 0\r\n4 0 1 2 3 \r\n";

// The face 0 1 2 3 is drawn in reverse, from vertex 3 at (0, 1) to vertex 0 at (0, 0). The zero z
// is printed negated, as "-0", and the comparison is by text, so the sign matters. There is no
// glEndList here, so that a test can append what follows; the first entry carries the list number.
const Lines kSquareFront = {
    "glNewList 1 GL_COMPILE", "glBegin GL_QUADS", "glNormal3f -0 -0 -1",
    "glTexCoord2f 0 0",  "glVertex3f 0 1 -0", "glTexCoord2f -1 0", "glVertex3f 1 1 -0",
    "glTexCoord2f -1 -1", "glVertex3f 1 0 -0", "glTexCoord2f 0 -1", "glVertex3f 0 0 -0", "glEnd"};
// The back goes through the vertices in file order, 0 to 3, with the normal's z reversed. It has
// no glNewList because it continues the list that the front opened.
const Lines kSquareBack = {
    "glBegin GL_QUADS", "glNormal3f -0 0 1",
    "glTexCoord2f -1 0", "glVertex3f 0 0 -0", "glTexCoord2f -1 -1", "glVertex3f 1 0 -0",
    "glTexCoord2f 0 -1", "glVertex3f 1 1 -0", "glTexCoord2f 0 0",  "glVertex3f 0 1 -0", "glEnd"};

// `a` is taken by value, so the shared constants stay unchanged when they are passed in.
Lines Concat(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(VivovozToolTest, DumpPrintsEveryCallOfTheSevenLineSquare) {
  dir.Write("square.geo", kSquare);
  // Without --list the list number is 1, the same as the one given explicitly in the second run.
  const ToolRun single = Run({"dump", "square.geo"});
  EXPECT_EQ(single.exit_code, 0);
  EXPECT_EQ(single.out, Concat(kSquareFront, {"glEndList"}));
  EXPECT_TRUE(single.err.empty());

  const ToolRun both = Run({"dump", "--double-sided", "--list", "1", "square.geo"});
  EXPECT_EQ(both.exit_code, 0);
  EXPECT_EQ(both.out, Concat(Concat(kSquareFront, kSquareBack), {"glEndList"}));
}

TEST_F(VivovozToolTest, DumpOfABadFileEndsWithTheCleanUpAndTheError) {
  dir.Write("tabs.geo", std::string(kSquare) + "4\t0\t1\t2\t3\r\n");
  const ToolRun run = Run({"dump", "--list", "9", "tabs.geo"});
  EXPECT_EQ(run.exit_code, 1);
  // The failed face has already opened its glBegin, so glEnd and glEndList must still come before
  // the error line, leaving neither open.
  Lines expected = Concat(kSquareFront, {"glBegin GL_QUADS", "glEnd", "glEndList",
                                         "error: '' is not a valid integer value"});
  // kSquareFront names list 1, but this run asks for list 9.
  expected[0] = "glNewList 9 GL_COMPILE";
  EXPECT_EQ(run.out, expected);
  // Standard error adds the file and line to the message that standard output gives alone.
  EXPECT_EQ(run.err, Lines{"tabs.geo:8: '' is not a valid integer value"});
}

TEST_F(VivovozToolTest, DumpOfAMissingRawShowsTheEmptyListThenTheError) {
  // The file is never created. The list and the glBegin are still opened and closed before the
  // error is printed.
  const ToolRun run = Run({"dump", "candle.raw"});
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.out, (Lines{"glNewList 1 GL_COMPILE", "glBegin GL_TRIANGLES", "glEnd", "glEndList",
                            "error: File not found"}));
  EXPECT_EQ(run.err, Lines{"candle.raw: File not found"});
}

TEST_F(VivovozToolTest, CheckReportsEachFileAndFailsIfAnyIsBad) {
  dir.Write("square.geo", kSquare);
  // The extension is accepted in capitals. A .raw file has three vertices for each triangle and no
  // sharing, so six lines give 6 vertices and 2 faces.
  dir.Write("two.RAW", "0 0 0\r\n1 0 0\r\n0 1 0\r\n1 2 3\r\n2 2 3\r\n1 3 3\r\n");
  dir.Write("bad.raw", "0 0 0\r\n1 0,5 0\r\n0 1 0\r\n");
  dir.Write("count.geo", "Title\r\nfour\r\n");
  EXPECT_EQ(Run({"check", "square.geo", "two.RAW"}).out,
            (Lines{"square.geo: ok, 4 vertices, 1 faces", "two.RAW: ok, 6 vertices, 2 faces"}));
  EXPECT_EQ(Run({"check", "square.geo", "two.RAW"}).exit_code, 0);
  // A bad file does not stop the run: the files after it are still reported, and one failure is
  // enough for exit code 1.
  const ToolRun run = Run({"check", "square.geo", "bad.raw", "count.geo", "no/such.geo"});
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.out, (Lines{"square.geo: ok, 4 vertices, 1 faces", "bad.raw:2: Invalid numeric input",
                            "count.geo:2: Invalid numeric input", "no/such.geo: Invalid filename"}));
}

// A FIFO (nobody writes to it), a device and a folder named as content, with or without a
// content extension: one line each, exit 1, at once.
TEST_F(VivovozToolTest, CheckRefusesFifosDevicesAndFoldersAtOnce) {
  // Opening a FIFO for reading normally waits until somebody writes, so a tool that simply opened
  // these would hang.
  for (const char* fifo : {"fifo.geo", "fifo.raw", "fifo.bmp", "fifo.rtf", "fifo"})
    ASSERT_EQ(::mkfifo((dir / fifo).c_str(), 0600), 0);
  // The link's name carries the content extension while its target is a device whose data never
  // ends; reading to the end would not finish.
  for (const char* zero : {"zero.geo", "zero.raw", "zero.bmp", "zero.rtf"})
    std::filesystem::create_symlink("/dev/zero", dir / zero);
  for (const char* folder : {"folder.geo", "folder.bmp", "folder"}) std::filesystem::create_directory(dir / folder);
  // The wording depends on the kind of file: .rtf names get the "Cannot open file" message, and a
  // folder named .geo is denied access.
  const std::pair<std::string, std::string> cases[] = {
      {"fifo.geo", "fifo.geo: not a regular file"},        {"zero.geo", "zero.geo: not a regular file"},
      {"fifo.raw", "fifo.raw: not a regular file"},        {"zero.raw", "zero.raw: not a regular file"},
      {"fifo.bmp", "fifo.bmp: not a regular file"},        {"zero.bmp", "zero.bmp: not a regular file"},
      {"fifo.rtf", "fifo.rtf: Cannot open file fifo.rtf"}, {"zero.rtf", "zero.rtf: Cannot open file zero.rtf"},
      {"folder.geo", "folder.geo: File access denied"},    {"folder.bmp", "folder.bmp: not a regular file"},
      {"/dev/zero", "/dev/zero: not a regular file"},      {"fifo", "fifo: not a regular file"},
      {"folder", "folder: not a regular file"},
  };
  for (const auto& [file, line] : cases) {
    // A tool still running after 10 seconds is killed and gets exit code -1, so a hang fails the
    // next check. The time itself is only printed.
    const auto run = vivovoz::testing::RunToolMeasured(dir.Path(), {"check", file}, 10);
    EXPECT_EQ(run.exit_code, 1) << file;
    EXPECT_EQ(run.out, Lines{line}) << file;
    std::printf("[ timing ] vivovoz check %s: %.3f s\n", file.c_str(), run.seconds);
  }
  const auto dump = vivovoz::testing::RunToolMeasured(dir.Path(), {"dump", "/dev/zero"}, 10);
  EXPECT_EQ(dump.exit_code, 1);
  EXPECT_EQ(dump.err, Lines{"/dev/zero: not a regular file"});
  // convert must refuse a FIFO as its input too, before it waits for data.
  ASSERT_EQ(::mkfifo((dir / "in.obj").c_str(), 0600), 0);
  const auto obj = vivovoz::testing::RunToolMeasured(dir.Path(), {"convert", "in.obj", "out.geo"}, 10);
  EXPECT_EQ(obj.exit_code, 1);
  EXPECT_EQ(obj.err, Lines{"in.obj: not a regular file"});
}

// A 64-byte RLE8 file declaring 8192 x 8192 (192 MiB decoded) is refused from its headers.
TEST_F(VivovozToolTest, DumpOfATinyPictureDeclaringAHugeOneStaysSmall) {
  // 8192 x 8192 is 67108864 pixels; at one byte for every 128 that needs 524288 bytes, while the
  // file has 2 after its 62 bytes of headers and palette.
  const std::vector<uint8_t> bomb = vivovoz::testing::RleBmp(8192, 8192, 8, {0, 1});
  vivovoz::testing::WriteFile(dir / "bomb.bmp", bomb);
  const auto run = vivovoz::testing::RunToolMeasured(dir.Path(), {"dump", "bomb.bmp"}, 30);
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.err, Lines{"bomb.bmp: RLE8 data of 2 bytes from offset 62 cannot describe 8192 x 8192 pixels: a "
                           "picture of more than 4194304 pixels needs a byte of data for every 128 pixels, 524288 "
                           "bytes here"});
  // The peak is in KiB, so the limit is 64 MiB, a third of the decoded picture: decoding it in
  // full would fail here.
  EXPECT_LT(run.peak_kib, 64 * 1024);
  std::printf("[ memory ] vivovoz dump of a %zu-byte RLE8 file declaring 8192 x 8192: peak %ld KiB\n", bomb.size(),
              run.peak_kib);
}

TEST_F(VivovozToolTest, BadUsageExitsWithTwoAndHelpWithZero) {
  dir.Write("square.geo", kSquare);
  // square.geo exists, so the cases naming it fail on usage alone. picture.png and notes.txt are
  // never written: their extension is refused before anything looks for the file.
  const Lines bad_usages[] = {{},
                              {"frobnicate"},
                              {"check"},
                              {"check", "--strict", "square.geo"},
                              {"check", "square.geo", "picture.png"},
                              {"dump"},
                              {"dump", "square.geo", "square.geo"},
                              {"dump", "--list", "one", "square.geo"},
                              {"dump", "--list"},
                              {"dump", "--sideways", "square.geo"},
                              {"dump", "notes.txt"}};
  for (const Lines& args : bad_usages) {
    const ToolRun run = Run(args);
    EXPECT_EQ(run.exit_code, 2) << (args.empty() ? "" : args.back());
    // For "check square.geo picture.png" this means that all names are judged before the first
    // file is checked; otherwise the good square would already have been reported.
    EXPECT_TRUE(run.out.empty()) << (args.empty() ? "" : args.back());
    EXPECT_FALSE(run.err.empty());
  }
  // Help needs no file, and unlike a usage error it goes to standard output.
  for (const Lines& args : {Lines{"--help"}, Lines{"check", "--help"}, Lines{"dump", "--help"}}) {
    const ToolRun run = Run(args);
    EXPECT_EQ(run.exit_code, 0) << args[0];
    ASSERT_FALSE(run.out.empty());
    EXPECT_EQ(run.out[0].rfind("Usage: vivovoz", 0), 0u) << run.out[0];
  }
}

}  // namespace
