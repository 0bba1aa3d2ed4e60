// The "c:\" drive on this file system: root, separators, letter case.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/drive_mapping.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class DriveMappingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time from sharing, and then
    // deleting, one folder.
    root = fs::temp_directory_path() / ("vivovoz-drive-" + std::to_string(::getpid()));
    fs::create_directories(root / "objects" / "Models");
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // a test looks for it.
    std::ofstream(root / "objects" / "Models" / "Walls.geo") << "x";
    SetDataRootForTesting(root.string());
  }
  void TearDown() override {
    SetDataRootForTesting("");
    fs::remove_all(root);
  }
  fs::path root;
};

TEST_F(DriveMappingTest, WindowsPathsMapUnderTheRootWhateverTheCase) {
  // The expected path has the spelling on disk. None of the three names below matches it in full,
  // so folders as well as the file must be found without regard to case.
  const std::string expected = (root / "objects" / "Models" / "Walls.geo").string();
  for (const char* name : {"c:\\objects\\models\\Walls.geo", "C:\\OBJECTS\\MODELS\\WALLS.GEO",
                           "c:/objects/Models/walls.geo"})
    EXPECT_EQ(NativePath(name), expected) << name;
}

TEST_F(DriveMappingTest, MissingNamesKeepTheirLiteralTranslation) {
  // The folders that exist still take their spelling on disk, "models" becoming "Models"; only the
  // missing last part stays as given.
  EXPECT_EQ(NativePath("c:\\objects\\models\\lamp.geo"), (root / "objects" / "Models" / "lamp.geo").string());
  EXPECT_EQ(NativePath("c:\\nowhere\\x.geo"), (root / "nowhere" / "x.geo").string());
}

TEST_F(DriveMappingTest, BareNamesStayRelative) {
  // Without a drive prefix the root is not put in front, but backslashes still turn into slashes.
  EXPECT_EQ(NativePath("candle.raw"), "candle.raw");
  EXPECT_EQ(NativePath("sub\\x.rtf"), "sub/x.rtf");
}

TEST(DriveRoot, EnvironmentOverridesTheDefault) {
  ::setenv("VIVOVOZ_DRIVE_C", "/some/content", 1);
  EXPECT_EQ(DataRoot(), "/some/content");
  ::setenv("VIVOVOZ_DRIVE_C", "", 1);
  // Only the tail is compared, which leaves the installation prefix before it open.
  EXPECT_NE(DataRoot().find("/share/vivovoz/drive_c"), std::string::npos);
  ::unsetenv("VIVOVOZ_DRIVE_C");
}

}  // namespace
}  // namespace platform
