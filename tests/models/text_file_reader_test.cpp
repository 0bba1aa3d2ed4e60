// The text reader: line ends, Ctrl-Z, tokens across lines, block boundaries, open errors.

#include "platform/text_file_reader.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/drive_mapping.h"
#include "platform/exception.h"
#include "tests/support/temp_dir.h"

namespace platform {
namespace {

using vivovoz::testing::TempDir;

std::string Join(const std::vector<std::string>& lines, const std::string& line_end) {
  std::string text;
  for (const auto& line : lines) text += line + line_end;
  return text;
}

// Runs a fixed mix of every reading operation and logs each result with the line after it.
std::vector<std::string> Drive(TextFileReader& reader, int steps) {
  std::vector<std::string> log;
  for (int i = 0; i < steps; ++i) {
    std::string entry;
    switch (i % 5) {
      case 0:
      case 1:
        entry = "token[" + std::string(reader.ReadToken()) + "]";
        break;
      case 2:
        reader.SkipLine();
        entry = "skip";
        break;
      case 3:
        entry = "line[" + std::string(reader.ReadLine()) + "]";
        break;
      case 4:
        entry = reader.AtEof() ? "eof" : "more";
        break;
    }
    log.push_back(entry + "@" + std::to_string(reader.Line()));
  }
  return log;
}

TEST(TextFileReaderTest, CrCrLfAndLfLineEndsReadAlike) {
  const std::vector<std::string> lines = {"title line", "  12 -3.5 rest", "", "x y z", "last"};
  const std::vector<std::string> expected = {
      "token[title]@1", "token[line]@1", "skip@2", "line[  12 -3.5 rest]@3", "more@3",
      "token[x]@4",     "token[y]@4",    "skip@5", "line[last]@6",           "eof@6",
      "token[]@6",      "token[]@6",     "skip@6", "line[]@6",               "eof@6"};
  for (const char* line_end : {"\r", "\r\n", "\n"}) {
    const std::string text = Join(lines, line_end);
    auto reader = TextFileReader::FromMemory(text, "t");
    EXPECT_EQ(Drive(reader, 15), expected) << "line end " << int(line_end[0]) << int(line_end[1]);
  }
}

TEST(TextFileReaderTest, TokensAreSoughtAcrossLineEndsAndBlanks) {
  auto reader = TextFileReader::FromMemory("\r\n\t \r\n  \x01\x7f 12\t-4\n\n\r\n", "t");
  EXPECT_EQ(reader.ReadToken(), "\x7f");
  EXPECT_EQ(reader.Line(), 3);
  EXPECT_EQ(reader.ReadToken(), "12");
  EXPECT_EQ(reader.ReadToken(), "-4");
  EXPECT_FALSE(reader.AtEof());  // the blank lines are still to come
  EXPECT_EQ(reader.ReadToken(), "");
  EXPECT_TRUE(reader.AtEof());
  EXPECT_EQ(reader.Line(), 6);
}

TEST(TextFileReaderTest, CtrlZEndsTheFileWhereverItStands) {
  struct Case {
    const char* text;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"1 2\x1a 3 4\r\n", {"token[1]@1", "token[2]@1", "skip@1", "line[]@1", "eof@1"}},
      {"ab\x1a\r\ncd", {"token[ab]@1", "token[]@1", "skip@1", "line[]@1", "eof@1"}},
      {"\r\n\x1a", {"token[]@2", "token[]@2", "skip@2", "line[]@2", "eof@2"}},
      {"1 2 3 \x1a", {"token[1]@1", "token[2]@1", "skip@1", "line[]@1", "eof@1"}},
  };
  for (const Case& c : cases) {
    auto reader = TextFileReader::FromMemory(c.text, "t");
    EXPECT_EQ(Drive(reader, 5), c.expected) << c.text;
  }
  auto reader = TextFileReader::FromMemory("face line\x1a more", "t");
  EXPECT_EQ(reader.ReadLine(), "face line");
  EXPECT_TRUE(reader.AtEof());
}

// A line ends at its first CR, LF or byte 26 wherever that stands among the line's bytes, and
// at no other byte, however close to those codes.
TEST(TextFileReaderTest, LinesEndAtTheirFirstStopAtAnyPosition) {
  const char stops[] = {'\r', '\n', '\x1a'};
  const char others[] = {'\t', '\x01', '\x19', '\x1b', ' ', '\x7f', '\x80', '\xff'};
  for (std::size_t length = 1; length <= 20; ++length) {
    for (std::size_t at = 0; at < length; ++at) {
      for (const char stop : stops) {
        std::string text(length, '7');
        text[at] = stop;
        const std::string bytes = text + "\n";
        auto reader = TextFileReader::FromMemory(bytes, "t");
        ASSERT_EQ(reader.ReadLine(), text.substr(0, at))
            << "stop " << int(stop) << " at " << at << " of " << length;
      }
      for (const char other : others) {
        std::string text(length, '7');
        text[at] = other;
        const std::string bytes = text + "\r\nnext";
        auto reader = TextFileReader::FromMemory(bytes, "t");
        ASSERT_EQ(reader.ReadLine(), text) << "byte " << int(other) << " at " << at << " of " << length;
        ASSERT_EQ(reader.ReadLine(), "next");
      }
    }
  }
}

TEST(TextFileReaderTest, FileInBlocksReadsLikeTheSameBytesInMemory) {
  // Random tokens, blanks and line ends of every kind, a line longer than a block, and a CR LF
  // split across the first block boundary. The later boundaries fall where they may, inside
  // tokens and lines too.
  constexpr std::size_t kBlock = std::size_t{1} << 20;
  std::mt19937 random(7);
  const std::string pieces[] = {"12", "-3.5e2", " ", "\t", "\r", "\n", "\r\n", "4 0 1 2 3 ", "x"};
  std::string text;
  while (text.size() < 8 * kBlock) {
    text += pieces[random() % std::size(pieces)];
    if (text.size() > kBlock + 100 && text.size() < kBlock + 200) text += std::string(kBlock + 5, 'a');
  }
  text[kBlock - 1] = '\r';
  text[kBlock] = '\n';

  TempDir dir;
  const std::string path = dir.Write("big.txt", text);
  auto from_file = TextFileReader::OpenNative(path, "big.txt");
  auto from_memory = TextFileReader::FromMemory(text, "big.txt");
  const int steps = 1600000;
  // Halfway, the reader moves while its next block is being read ahead.
  std::vector<std::string> file_log = Drive(from_file, steps / 2);
  TextFileReader moved = std::move(from_file);
  const std::vector<std::string> rest = Drive(moved, steps / 2);
  file_log.insert(file_log.end(), rest.begin(), rest.end());
  const auto memory_log = Drive(from_memory, steps);
  ASSERT_EQ(file_log.size(), memory_log.size());
  for (std::size_t i = 0; i < file_log.size(); ++i) ASSERT_EQ(file_log[i], memory_log[i]) << "step " << i;
  EXPECT_EQ(file_log.back(), memory_log.back());
  EXPECT_TRUE(moved.AtEof()) << "the drive should reach the end of the file";
}

// Tokens and lines too long for any caller come back cut, the same from a file and from memory,
// and reading goes on right after them.
TEST(TextFileReaderTest, OverlongTokensAndLinesComeBackCut) {
  const std::string long_token(TextFileReader::kLongestToken + 5000, '7');
  const std::string long_line = "4 " + std::string(TextFileReader::kLongestLine, 'x');
  const std::string text = "12 " + long_token + " 34\r\n" + long_line + "\r\nnext\r\n";
  TempDir dir;
  const std::string path = dir.Write("long.geo", text);
  auto from_file = TextFileReader::OpenNative(path, "long.geo");
  auto from_memory = TextFileReader::FromMemory(text, "long.geo");
  for (TextFileReader* reader : {&from_file, &from_memory}) {
    EXPECT_EQ(reader->ReadToken(), "12");
    EXPECT_EQ(reader->ReadToken(), long_token.substr(0, TextFileReader::kLongestToken + 1));
    EXPECT_EQ(reader->ReadToken(), "34");
    reader->SkipLine();
    EXPECT_EQ(reader->ReadLine(), long_line.substr(0, TextFileReader::kLongestLine));
    EXPECT_EQ(reader->Line(), 3);
    EXPECT_EQ(reader->ReadLine(), "next");
    EXPECT_TRUE(reader->AtEof());
  }
}

TEST(TextFileReaderTest, OpenFailuresCarryTheRunTimeLibraryTexts) {
  TempDir dir;
  const std::string file = dir.Write("model.geo", "x");
  std::filesystem::create_symlink("loop", dir.Path() + "/loop");
  ASSERT_EQ(::mkfifo((dir.Path() + "/fifo.geo").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", dir.Path() + "/zero.geo");
  struct Case {
    std::string path;
    std::string message;
  };
  const Case cases[] = {
      {dir.Path() + "/missing.geo", "File not found"},
      {dir.Path() + "/no-folder/model.geo", "Invalid filename"},
      {file + "/model.geo", "Invalid filename"},
      {dir.Path(), "File access denied"},
      {dir.Path() + "/loop", "I/O error 40"},
      // Refused at once: a FIFO without a writer would block the open, /dev/zero never ends.
      {dir.Path() + "/fifo.geo", "not a regular file"},
      {dir.Path() + "/zero.geo", "not a regular file"},
      {"/dev/null", "not a regular file"},
  };
  for (const Case& c : cases) {
    try {
      ::alarm(10);  // a hang ends the test program
      TextFileReader::OpenNative(c.path, "name as given");
      ::alarm(0);
      ADD_FAILURE() << c.path << " opened";
    } catch (const Exception& e) {
      ::alarm(0);
      EXPECT_EQ(e.Message(), c.message) << c.path;
      EXPECT_EQ(e.File(), "name as given");
      EXPECT_EQ(e.Line(), 0);
    }
  }
}

TEST(TextFileReaderTest, UnreadableFileIsAccessDenied) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  TempDir dir;
  const std::string file = dir.Write("secret.geo", "x");
  std::filesystem::permissions(file, std::filesystem::perms::none);
  try {
    TextFileReader::OpenNative(file, "secret.geo");
    ADD_FAILURE() << "opened";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "File access denied");
  }
}

TEST(TextFileReaderTest, NoFreeFileHandleIsTooManyOpenFiles) {
#if defined(__SANITIZE_ADDRESS__)
  // With no file handle left the sanitizers' own run-time checks misfire (a false "invalid
  // vptr" report while the error is built), so this case runs in the plain build only.
  GTEST_SKIP() << "needs a build without sanitizers";
#endif
  TempDir dir;
  const std::string file = dir.Write("model.geo", "x");
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
  const int lowest_free = ::dup(0);
  ASSERT_GE(lowest_free, 0);
  ::close(lowest_free);
  rlimit tight = saved;
  tight.rlim_cur = static_cast<rlim_t>(lowest_free);
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &tight), 0);
  std::string message = "opened";
  try {
    TextFileReader::OpenNative(file, "model.geo");
    ::setrlimit(RLIMIT_NOFILE, &saved);
  } catch (const Exception& e) {
    ::setrlimit(RLIMIT_NOFILE, &saved);  // first: the sanitizers' checks may need a handle
    message = e.Message();
  }
  EXPECT_EQ(message, "Too many open files");
}

TEST(TextFileReaderTest, OpenMapsProgramNamesThroughTheDriveC) {
  TempDir dir;
  std::filesystem::create_directories(dir.Path() + "/objects/models");
  dir.Write("objects/models/Walls.geo", "Walls\r\n");
  SetDataRootForTesting(dir.Path());
  auto reader = TextFileReader::Open("c:\\objects\\models\\walls.GEO");
  SetDataRootForTesting("");
  EXPECT_EQ(reader.Name(), "c:\\objects\\models\\walls.GEO");
  EXPECT_EQ(reader.ReadLine(), "Walls");
}

}  // namespace
}  // namespace platform
