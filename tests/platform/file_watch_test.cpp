// The file watch after each way a file can change: each step of a sequence is done on disk and
// must be reported (the watched path), and nothing is reported when nothing changed. The
// sequences are those that left earlier watches blind: a path that was once a symbolic link, a
// file deleted and written anew, a folder swapped for another.
#include "platform/qt/file_watch.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using vivovoz::testing::TempDir;

void WriteInPlace(const std::string& file, const std::string& text) {
  // Opened without truncation first, as an editor saving in place does, then cut to size.
  std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
  ASSERT_TRUE(out) << file;
  out << text;
  out.close();
  fs::resize_file(file, text.size());
}

void WriteNew(const std::string& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary);
  out << text;
}

void RenameOver(const std::string& from, const std::string& to) { ASSERT_EQ(std::rename(from.c_str(), to.c_str()), 0); }

class FileWatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory(folder);
    WriteNew(model, "first");
    watch.OnChanged = [this](const std::vector<std::string>& changed) {
      reports.insert(reports.end(), changed.begin(), changed.end());
    };
    watch.Add(model);
  }

  // Runs events until a report comes (or 3 s pass); true when `model` was reported.
  bool Reported() {
    QElapsedTimer clock;
    clock.start();
    while (reports.empty() && clock.elapsed() < 3000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    const bool seen = std::find(reports.begin(), reports.end(), model) != reports.end();
    reports.clear();
    return seen;
  }

  // Runs events for twice the settle time; true when nothing was reported.
  bool Quiet() {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 2 * platform::FileWatch::kSettleMs + 100)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    const bool quiet = reports.empty();
    reports.clear();
    return quiet;
  }

  TempDir dir;
  std::string folder = dir / "models";
  std::string model = folder + "/well.geo";
  platform::FileWatch watch;
  std::vector<std::string> reports;
};

struct Step {
  const char* what;
  std::function<void(const std::string& dir, const std::string& folder, const std::string& model)> act;
};

TEST_F(FileWatchTest, EverySaveIsSeenAfterEachSequence) {
  // Steps shared by the sequences.
  const Step in_place_a{"save in place", [](auto&, auto&, auto& m) { WriteInPlace(m, "saved in place, a"); }};
  const Step in_place_b{"save in place again", [](auto&, auto&, auto& m) { WriteInPlace(m, "saved again, b!"); }};
  const Step link{"replaced by a link", [](auto& d, auto&, auto& m) {
                    WriteNew(d + "/elsewhere.geo", "the link's target");
                    ASSERT_EQ(::symlink((d + "/elsewhere.geo").c_str(), (m + ".link").c_str()), 0);
                    RenameOver(m + ".link", m);
                  }};
  const Step regular{"replaced by a regular file", [](auto&, auto&, auto& m) {
                       WriteNew(m + ".new", "a regular file again");
                       RenameOver(m + ".new", m);
                     }};
  const Step remove{"deleted", [](auto&, auto&, auto& m) { fs::remove(m); }};
  const Step write_anew{"written anew", [](auto&, auto&, auto& m) { WriteNew(m, "written anew"); }};
  const Step folder_swap{"folder swapped", [](auto& d, auto& f, auto& m) {
                           fs::create_directory(d + "/fresh");
                           WriteNew(d + "/fresh/well.geo", "in the fresh folder");
                           fs::rename(f, d + "/old-models");
                           fs::rename(d + "/fresh", f);
                           (void)m;
                         }};
  const Step target_edit{"the link's target saved in place",
                         [](auto& d, auto&, auto&) { WriteInPlace(d + "/elsewhere.geo", "the target, edited"); }};

  const std::vector<std::vector<Step>> sequences = {
      {link, regular, in_place_a, in_place_b},
      {link, target_edit, regular, in_place_a, in_place_b},
      {remove, write_anew, in_place_a, in_place_b},
      {regular, in_place_a, regular, in_place_b},
      {folder_swap, in_place_a, in_place_b},
  };
  for (size_t s = 0; s < sequences.size(); ++s) {
    if (s > 0) {  // a fresh start: the folder and the file as at first, followed anew
      watch.Clear();
      fs::remove_all(folder);
      fs::remove_all(dir / "old-models");
      fs::remove(dir / "elsewhere.geo");
      fs::create_directory(folder);
      WriteNew(model, "first");
      watch.Add(model);
    }
    for (const Step& step : sequences[s]) {
      step.act(dir.Path(), folder, model);
      EXPECT_TRUE(Reported()) << "sequence " << s << ": " << step.what << " was not seen";
    }
    EXPECT_TRUE(Quiet()) << "sequence " << s << ": a report with no change";
  }
}

}  // namespace
