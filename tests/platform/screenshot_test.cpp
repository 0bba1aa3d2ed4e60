// Where the Print key's screenshots go and what they are called: the user's pictures folder
// (created when missing, home folder when it cannot be), one new file per screenshot.

#include "platform/qt/screenshot.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace {

using vivovoz::testing::TempDir;

// Checks screenshot naming, folder choice and saving in that order. Naming is a pure function of
// program, time and attempt, so it is compared against fixed strings; attempt 1 adds no suffix,
// while 2 gives "-2". The folder tests share a fixture that redirects the process environment to a
// temporary home and puts it back afterwards. The saving tests write real files and read them
// back.
TEST(ScreenshotFileName, ProgramDateTimeAndAttempt) {
  const QDateTime when(QDate(2026, 12, 17), QTime(3, 15, 2));
  const struct {
    const char* program;
    int attempt;
    const char* expected;
  } cases[] = {
      {"walkthrough", 1, "walkthrough-2026-12-17-031502.png"},
      {"inventory", 2, "inventory-2026-12-17-031502-2.png"},
      {"walkthrough", 11, "walkthrough-2026-12-17-031502-11.png"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(platform::ScreenshotFileName(c.program, when, c.attempt).toStdString(), c.expected) << c.program;
}

// The environment QStandardPaths reads, pointed into a temporary home for one test.
class ScreenshotFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"HOME", "XDG_CONFIG_HOME"})
      if (const char* value = std::getenv(name)) saved_[name] = value;
    ::setenv("HOME", home_.Path().c_str(), 1);
    ::unsetenv("XDG_CONFIG_HOME");
    // Needed before SetPicturesDir, because an ofstream creates a file but not its parent
    // directory. With XDG_CONFIG_HOME unset, the configuration is looked up in .config under HOME.
    std::filesystem::create_directories(home_ / ".config");
  }
  void TearDown() override {
    for (const char* name : {"HOME", "XDG_CONFIG_HOME"}) {
      // A name missing from saved_ was unset before the test, so it is unset again rather than
      // left as an empty string.
      if (saved_.count(name)) ::setenv(name, saved_[name].c_str(), 1);
      else ::unsetenv(name);
    }
  }
  void SetPicturesDir(const std::string& dir) {
    // The temporary stream closes at the end of this statement, so the line is on disk before
    // ScreenshotFolder looks for it.
    std::ofstream(home_ / ".config/user-dirs.dirs") << "XDG_PICTURES_DIR=\"" << dir << "\"\n";
  }

  TempDir home_;
  std::map<std::string, std::string> saved_;
};

TEST_F(ScreenshotFolderTest, PicturesFolderFromUserDirsIsCreated) {
  SetPicturesDir("$HOME/Shots/of the courtyard");
  const QString folder = platform::ScreenshotFolder();
  EXPECT_EQ(folder.toStdString(), home_ / "Shots/of the courtyard");
  EXPECT_TRUE(QFileInfo(folder).isDir());
}

TEST_F(ScreenshotFolderTest, DefaultPicturesFolderUnderHome) {
  EXPECT_EQ(platform::ScreenshotFolder().toStdString(), home_ / "Pictures");
  EXPECT_TRUE(QFileInfo(QString::fromStdString(home_ / "Pictures")).isDir());
}

TEST_F(ScreenshotFolderTest, HomeWhenThePicturesFolderCannotBeMade) {
  // A regular file stands where a parent directory is needed, so creating the folder fails
  // whatever the user's permissions.
  home_.Write("a-file", "not a folder");
  SetPicturesDir("$HOME/a-file/Pictures");
  EXPECT_EQ(platform::ScreenshotFolder().toStdString(), home_.Path());
}

TEST(SaveScreenshot, NeverOverwritesAndReadsBackThePicture) {
  TempDir folder;
  // Files of this second and of the next already exist (the save may fall in either second).
  const QDateTime now = QDateTime::currentDateTime();
  std::vector<std::string> taken;
  // With both names taken, attempt 1 collides even if the clock ticks before the save, so the
  // suffix is "-2" in either second.
  for (const QDateTime& when : {now, now.addSecs(1)})
    taken.push_back(folder.Write(platform::ScreenshotFileName("walkthrough", when, 1).toStdString(), "taken"));

  QImage frame(7, 5, QImage::Format_RGB888);
  frame.fill(QColor(10, 20, 30));
  // One odd pixel in the last corner makes a flipped or mirrored picture compare unequal.
  frame.setPixelColor(6, 4, QColor(200, 100, 50));
  const QString path = platform::SaveScreenshot(frame, QString::fromStdString(folder.Path()), "walkthrough");

  ASSERT_FALSE(path.isEmpty());
  EXPECT_TRUE(path.endsWith("-2.png")) << path.toStdString();
  for (const std::string& file : taken) {
    QFile existing(QString::fromStdString(file));
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), "taken") << file;
  }
  const QImage saved(path, "PNG");
  ASSERT_FALSE(saved.isNull());
  // QImage equality also compares formats, and the PNG reader may choose another one than RGB888.
  EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB888), frame);
}

TEST(SaveScreenshot, UnwritableFolderGivesNoPath) {
  EXPECT_TRUE(platform::SaveScreenshot(QImage(2, 2, QImage::Format_RGB888), "/nonexistent/folder", "inventory").isEmpty());
}

}  // namespace
