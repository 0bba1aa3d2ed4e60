// Whole-file writes: the target holds the new bytes or is as it was, never a part, and no
// temporary file is left behind.
#include "platform/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/temp_dir.h"

namespace {

using platform::ExistingFile;
using platform::WriteFileAtomically;
using vivovoz::testing::TempDir;

std::string Contents(const std::string& file) {
  // A file that cannot be opened and an empty one both come back as "", so a test that must tell
  // them apart also needs the list from Names.
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every name in the folder, so a stray temporary file shows.
std::vector<std::string> Names(const TempDir& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) names.push_back(entry.path().filename());
  // directory_iterator gives entries in no fixed order; sorting lets the list be compared with a
  // literal one.
  std::sort(names.begin(), names.end());
  return names;
}

TEST(WriteFileAtomically, NewFileGetsTheBytesAndTheUmaskMode) {
  TempDir dir;
  // The umask belongs to the whole process and varies between environments. Fixed at 022 it makes
  // the expected mode certain, 0666 & ~022 = 0644, and it is put back right after the write.
  const mode_t old_mask = ::umask(022);
  EXPECT_EQ(WriteFileAtomically(dir / "new.geo", "new bytes"), 0);
  ::umask(old_mask);
  EXPECT_EQ(Contents(dir / "new.geo"), "new bytes");
  struct stat info {};
  ASSERT_EQ(::stat((dir / "new.geo").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0644u);
  EXPECT_EQ(Names(dir), std::vector<std::string>{"new.geo"});
}

TEST(WriteFileAtomically, ReplacesWholeKeepingTheModeAndALinkStaysALink) {
  TempDir dir;
  // The old text is longer than the new, so a write over it without truncation would leave a tail
  // that the comparison below catches.
  dir.Write("model.geo", "old bytes, longer than the new ones");
  ::chmod((dir / "model.geo").c_str(), 0640);
  // The link's target is relative, so it resolves from the link's own folder and reaches model.geo
  // whatever the working directory is.
  ASSERT_EQ(::symlink("model.geo", (dir / "link.geo").c_str()), 0);
  EXPECT_EQ(WriteFileAtomically(dir / "link.geo", "new"), 0);
  EXPECT_EQ(Contents(dir / "model.geo"), "new");
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.geo"));
  struct stat info {};
  ASSERT_EQ(::stat((dir / "model.geo").c_str(), &info), 0);
  // 0640 is not what a new file gets under the common umask 022 (0644), so this shows that the
  // mode was carried over from the replaced file.
  EXPECT_EQ(info.st_mode & 0777, 0640u);
  EXPECT_EQ(Names(dir), (std::vector<std::string>{"link.geo", "model.geo"}));
}

TEST(WriteFileAtomically, KeepNeverTouchesAnExistingFile) {
  TempDir dir;
  dir.Write("shot.png", "first");
  EXPECT_EQ(WriteFileAtomically(dir / "shot.png", "second", ExistingFile::kKeep), EEXIST);
  EXPECT_EQ(Contents(dir / "shot.png"), "first");
  EXPECT_EQ(WriteFileAtomically(dir / "shot-2.png", "second", ExistingFile::kKeep), 0);
  EXPECT_EQ(Contents(dir / "shot-2.png"), "second");
  EXPECT_EQ(Names(dir), (std::vector<std::string>{"shot-2.png", "shot.png"}));
}

TEST(WriteFileAtomically, FailuresLeaveNothingAndNameTheReason) {
  TempDir dir;
  ::mkdir((dir / "folder").c_str(), 0755);
  const struct {
    std::string path;
    int error;
  } cases[] = {
      {"/dev/full", ENOSPC},  // a device is written in place, and its write error is reported
      {dir / "missing/out.geo", ENOENT},
      {dir / "folder", EISDIR},
      {"", ENOENT},
  };
  // The text must not be empty: /dev/full opens normally and fails with ENOSPC only once bytes are
  // written to it.
  for (const auto& c : cases) {
    EXPECT_EQ(WriteFileAtomically(c.path, std::string(100, 'x')), c.error) << c.path;
  }
  EXPECT_EQ(WriteFileAtomically("/dev/null", "anything"), 0);
  EXPECT_EQ(platform::WriteErrorText(ENOSPC), "No space left on device");
  EXPECT_EQ(Names(dir), std::vector<std::string>{"folder"});
}

TEST(WriteFileAtomically, AReadOnlyFileIsNotReplaced) {
  // Root passes permission checks, so EACCES could not be expected there. For other users the
  // folder stays writable, and a plain rename over the read-only file would succeed; the refusal
  // has to come from the file's own mode.
  if (::geteuid() == 0) GTEST_SKIP() << "root may write any file";
  TempDir dir;
  dir.Write("kept.geo", "kept");
  ::chmod((dir / "kept.geo").c_str(), 0444);
  EXPECT_EQ(WriteFileAtomically(dir / "kept.geo", "new"), EACCES);
  EXPECT_EQ(Contents(dir / "kept.geo"), "kept");
  EXPECT_EQ(Names(dir), std::vector<std::string>{"kept.geo"});
}

TEST(WriteFileAtomically, PastAFileSizeLimitTheOldFileStays) {
  TempDir dir;
  const std::string old(1000, 'o');
  dir.Write("model.raw", old);
  struct rlimit saved {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the write
  // fail with EFBIG instead.
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  // 4096 lies between the old file's 1000 bytes and the new 100000, so writing can start and then
  // fails partway. Only the soft limit is lowered, which lets an unprivileged process raise it
  // again.
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // The result is kept and checked only after the limit and the handler are restored, as both
  // apply to the whole test process.
  const int error = WriteFileAtomically(dir / "model.raw", std::string(100000, 'n'));
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_EQ(error, EFBIG);
  EXPECT_EQ(Contents(dir / "model.raw"), old);
  EXPECT_EQ(Names(dir), std::vector<std::string>{"model.raw"});
}

}  // namespace
