// Reading pictures from disk: only regular files, and no more memory than the headers call for.

#include "ruvodadi/bmp_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "tests/support/bmp_writer.h"
#include "tests/support/temp_dir.h"

namespace ruvodadi {
namespace {

using vivovoz::testing::TempDir;
using vivovoz::testing::WriteFile;

long PeakResidentKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

TEST(ReadBmpFileTest, FifosDevicesAndFoldersAreRefusedAtOnce) {
  TempDir dir;
  ASSERT_EQ(::mkfifo((dir / "fifo.bmp").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", dir / "zero.bmp");
  std::filesystem::create_directory(dir / "folder.bmp");
  for (const char* name : {"fifo.bmp", "zero.bmp", "folder.bmp"}) {
    ::alarm(10);  // a FIFO without a writer would block the open: the test program ends
    const DecodedBmp decoded = ReadBmpFile(dir / name);
    ::alarm(0);
    EXPECT_EQ(decoded.error, "not a regular file") << name;
  }
}

// A ~64-byte RLE8 file declaring 8192 x 8192 is refused from its headers; a small picture
// followed by 400 MiB (a sparse file) decodes from the bytes its headers call for.
TEST(ReadBmpFileTest, MemoryStaysWithinWhatTheHeadersCallFor) {
  constexpr long kBoundKiB = 32 * 1024;
  TempDir dir;
  const std::vector<uint8_t> bomb = vivovoz::testing::RleBmp(8192, 8192, 8, {0, 1});
  WriteFile(dir / "bomb.bmp", bomb);
  long before = PeakResidentKiB();
  const DecodedBmp refused = ReadBmpFile(dir / "bomb.bmp");
  EXPECT_LT(PeakResidentKiB() - before, kBoundKiB);
  EXPECT_EQ(bomb.size(), 64u);
  EXPECT_EQ(refused.error.rfind("RLE8 data of 2 bytes from offset 62 cannot describe 8192 x 8192 pixels", 0), 0u)
      << refused.error;

  const std::vector<uint8_t> small = vivovoz::testing::WriteRgbBmp(2, 1, {0x102030, 0x405060});
  WriteFile(dir / "tail.bmp", small);
  ASSERT_EQ(::truncate((dir / "tail.bmp").c_str(), 400L << 20), 0);
  before = PeakResidentKiB();
  const DecodedBmp decoded = ReadBmpFile(dir / "tail.bmp");
  EXPECT_LT(PeakResidentKiB() - before, kBoundKiB);
  ASSERT_TRUE(decoded.ok()) << decoded.error;
  EXPECT_EQ(decoded.pixels, (std::vector<uint8_t>{0x10, 0x20, 0x30, 0x40, 0x50, 0x60}));
}

}  // namespace
}  // namespace ruvodadi
