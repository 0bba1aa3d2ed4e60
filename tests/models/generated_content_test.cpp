// The generated content (the walk-through's .geo models, single and double sided, and the
// inventory's .raw models) gives byte-identical calls whether parsed on one thread or two.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/models/model_test_support.h"

namespace vivovoz::models {
namespace {

// Looks in the folder itself, not below it. The order of the files is unspecified, which does no
// harm because each file is compared only with itself.
std::vector<std::string> FilesWithExtension(const std::string& folder, const std::string& ext) {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ext) files.push_back(entry.path().string());
  return files;
}

// Loads one model and returns its calls. A worker_min_bytes of SIZE_MAX keeps the parse on one
// thread, and 0 lets a file of any size use the second.
std::vector<RecordedCall> GeoCalls(const std::string& file, bool double_sided,
                                   std::size_t worker_min_bytes) {
  auto reader = platform::TextFileReader::OpenNative(file, file);
  RecordingSink sink;
  LoadGeoCalls(reader, 1, double_sided, sink, worker_min_bytes);
  return sink.Calls();
}

std::vector<RecordedCall> RawCalls(const std::string& file, std::size_t worker_min_bytes) {
  auto reader = platform::TextFileReader::OpenNative(file, file);
  RecordingSink sink;
  LoadRawCalls(&reader, 1, sink, worker_min_bytes);
  return sink.Calls();
}

TEST(GeneratedContentTest, WalkthroughModelsGiveTheSameCallsOnASecondThread) {
  const auto files = FilesWithExtension(VIVOVOZ_SHARE_DIR "/drive_c/objects/models", ".geo");
  // Guards the loop below, which would pass without checking anything if the folder were empty.
  ASSERT_EQ(files.size(), 23u);
  for (const std::string& file : files) {
    for (const bool double_sided : {false, true}) {
      const auto one_thread = GeoCalls(file, double_sided, SIZE_MAX);
      // A model without faces still gives two calls, glNewList and glEndList, so more than two
      // means that something was drawn.
      EXPECT_GT(one_thread.size(), 2u) << file;
      EXPECT_TRUE(SameBytes(GeoCalls(file, double_sided, 0), one_thread)) << file << double_sided;
    }
  }
}

TEST(GeneratedContentTest, InventoryModelsGiveTheSameCallsOnASecondThread) {
  const auto files = FilesWithExtension(VIVOVOZ_SHARE_DIR "/inventory", ".raw");
  ASSERT_EQ(files.size(), 3u);
  for (const std::string& file : files) {
    // The one-thread result is the reference that the second-thread run must match bit for bit.
    const auto one_thread = RawCalls(file, SIZE_MAX);
    EXPECT_GT(one_thread.size(), 4u) << file;
    EXPECT_TRUE(SameBytes(RawCalls(file, 0), one_thread)) << file;
  }
}

}  // namespace
}  // namespace vivovoz::models
