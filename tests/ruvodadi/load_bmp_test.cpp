// LoadBMP through the shared library: the record it returns, one record per file name, files it
// cannot read, the mapping of program file names, and memory over long use.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

#include "ruvodadi/RUVODadi.h"
#include "tests/support/bmp_writer.h"
#include "tests/support/temp_dir.h"

namespace {

using vivovoz::testing::TempDir;
using vivovoz::testing::WriteFile;
using vivovoz::testing::WriteRgbBmp;

std::vector<uint8_t> PixelsOf(const TLoadedBMP* record) {
  return {record->Pixels, record->Pixels + size_t(record->Width) * record->Height * 3};
}

TEST(LoadBmpTest, ReturnsThePictureAndTheSameRecordForTheSameName) {
  TempDir dir;
  // 2 x 2, bottom row blue and green, top row red and white.
  WriteFile(dir / "pic.bmp", WriteRgbBmp(2, 2, {0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF}));
  const TLoadedBMP* first = LoadBMP((dir / "pic.bmp").c_str());
  ASSERT_NE(first, nullptr);
  ASSERT_NE(first->Pixels, nullptr);
  EXPECT_EQ(first->Width, 2);
  EXPECT_EQ(first->Height, 2);
  EXPECT_EQ(PixelsOf(first), (std::vector<uint8_t>{0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255}));

  // The file is not read again: the same record comes back even after the file is gone.
  std::remove((dir / "pic.bmp").c_str());
  EXPECT_EQ(LoadBMP((dir / "pic.bmp").c_str()), first);
  EXPECT_NE(first->Pixels, nullptr);
}

TEST(LoadBmpTest, AnythingUnreadableGivesARecordWithoutPixels) {
  TempDir dir;
  const std::vector<uint8_t> good = WriteRgbBmp(4, 4, std::vector<uint32_t>(16, 0x123456));
  WriteFile(dir / "empty.bmp", {});
  WriteFile(dir / "truncated.bmp", {good.begin(), good.end() - 5});
  WriteFile(dir / "text.bmp", {'h', 'e', 'l', 'l', 'o'});
  mkdir((dir / "folder.bmp").c_str(), 0700);
  for (const char* name : {"missing.bmp", "empty.bmp", "truncated.bmp", "text.bmp", "folder.bmp"}) {
    const TLoadedBMP* record = LoadBMP((dir / name).c_str());
    ASSERT_NE(record, nullptr) << name;
    EXPECT_EQ(record->Pixels, nullptr) << name;
    EXPECT_EQ(record->Width, 0) << name;
    EXPECT_EQ(record->Height, 0) << name;
  }
  const TLoadedBMP* no_name = LoadBMP(nullptr);
  ASSERT_NE(no_name, nullptr);
  EXPECT_EQ(no_name->Pixels, nullptr);
}

TEST(LoadBmpTest, ANameThatFailedIsTriedAgainAndItsRecordFilledIn) {
  TempDir dir;
  const std::string name = dir / "late.bmp";
  const TLoadedBMP* missing = LoadBMP(name.c_str());
  ASSERT_EQ(missing->Pixels, nullptr);
  WriteFile(name, WriteRgbBmp(1, 1, {0xABCDEF}));
  const TLoadedBMP* found = LoadBMP(name.c_str());
  EXPECT_EQ(found, missing);  // a caller holding the old record sees the picture too
  ASSERT_NE(found->Pixels, nullptr);
  EXPECT_EQ(PixelsOf(found), (std::vector<uint8_t>{0xAB, 0xCD, 0xEF}));
}

// ReloadBMP reads an edited picture into the record LoadBMP handed out; a file that no longer
// reads leaves the record's picture as it was.
TEST(LoadBmpTest, ReloadReadsTheFileAgainIntoTheSameRecordAndKeepsItOnFailure) {
  TempDir dir;
  const std::string name = dir / "edited.bmp";
  WriteFile(name, WriteRgbBmp(1, 1, {0x102030}));
  const TLoadedBMP* record = LoadBMP(name.c_str());
  ASSERT_EQ(PixelsOf(record), (std::vector<uint8_t>{0x10, 0x20, 0x30}));

  WriteFile(name, WriteRgbBmp(2, 1, {0x405060, 0x708090}));
  EXPECT_EQ(ReloadBMP(name.c_str()), 1);
  EXPECT_EQ(LoadBMP(name.c_str()), record);
  EXPECT_EQ(record->Width, 2);
  EXPECT_EQ(PixelsOf(record), (std::vector<uint8_t>{0x40, 0x50, 0x60, 0x70, 0x80, 0x90}));

  WriteFile(name, {'b', 'r', 'o', 'k', 'e', 'n'});
  EXPECT_EQ(ReloadBMP(name.c_str()), 0);
  EXPECT_EQ(PixelsOf(record), (std::vector<uint8_t>{0x40, 0x50, 0x60, 0x70, 0x80, 0x90}));
  EXPECT_EQ(ReloadBMP(nullptr), 0);
}

// Program names go through the "c:\" drive and match folder and file names in any letter case;
// the cache still tells names apart exactly.
TEST(LoadBmpTest, ProgramFileNamesAreMappedLikeEveryOtherFile) {
  TempDir dir;
  mkdir((dir / "Textures").c_str(), 0700);
  WriteFile(dir / "Textures/Grass.bmp", WriteRgbBmp(1, 1, {0x00FF00}));
  setenv("VIVOVOZ_DRIVE_C", dir.Path().c_str(), 1);
  const TLoadedBMP* upper = LoadBMP("c:\\TEXTURES\\GRASS.BMP");
  const TLoadedBMP* lower = LoadBMP("c:\\textures\\grass.bmp");
  unsetenv("VIVOVOZ_DRIVE_C");
  ASSERT_NE(upper->Pixels, nullptr);
  ASSERT_NE(lower->Pixels, nullptr);
  EXPECT_NE(upper, lower);
  EXPECT_EQ(PixelsOf(upper), PixelsOf(lower));
}

long ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

// A viewer pages through its items for hours and asks for each item's picture again every time.
TEST(LoadBmpMemoryTest, LoadingFivePicturesInTurnForeverKeepsMemoryFlat) {
  TempDir dir;
  std::vector<std::string> names;
  for (int i = 0; i < 5; ++i) {
    names.push_back(dir / ("page" + std::to_string(i) + ".bmp"));
    WriteFile(names.back(), WriteRgbBmp(256, 256, std::vector<uint32_t>(256 * 256, 0x010203u * (i + 1))));
  }
  std::vector<const TLoadedBMP*> records;
  for (const std::string& name : names) records.push_back(LoadBMP(name.c_str()));
  const long before = ResidentBytes();

  int different_records = 0;
  for (int round = 0; round < 100000; ++round) {
    const size_t page = static_cast<size_t>(round) % names.size();
    if (LoadBMP(names[page].c_str()) != records[page]) ++different_records;
  }
  const long after = ResidentBytes();
  EXPECT_EQ(different_records, 0);
  // Each picture is 192 KiB decoded; one extra copy per call would add gigabytes.
  EXPECT_LT(after - before, 1L << 20) << "resident before " << before << ", after " << after;
  std::printf("[ memory ] 100000 loads of 5 pictures: resident %ld KiB before, %ld KiB after\n", before / 1024,
              after / 1024);
}

}  // namespace
