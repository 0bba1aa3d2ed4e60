// Parsing on a second thread: a parse error at any point of the stream (first face, middle, on
// either side of a block boundary) arrives after the same calls as on one thread; an error of
// the receiving sink stops the parser; and no thread outlives the load.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "component/models/call_block_queue.h"
#include "tests/models/model_test_support.h"

namespace vivovoz::models {
namespace {

std::size_t ThreadCount() {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task"))
    ++count;
  return count;
}

// The thread count once it is back to `expected`, or after two seconds the count then. A joined
// thread has ended, but the kernel may list it under /proc/self/task for a moment longer; a
// thread left running stays listed.
std::size_t ThreadCountOnceSettledAt(std::size_t expected) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  std::size_t count = ThreadCount();
  while (count != expected && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    count = ThreadCount();
  }
  return count;
}

// A grid of quadrilaterals and triangles (1 + 11 calls a quadrilateral, 9 a triangle, single
// sided) whose faces end after `calls_before` calls, then a face line with a bad index.
std::string FileFailingAfter(std::size_t calls_before) {
  Lines lines = {"Failing", "4", "0 0 0", "1 0 0", "1 1 0", "0 1 0"};
  std::size_t calls = 1;  // glNewList
  while ((calls_before - calls) % 11 != 0) {
    lines.push_back("3 0 1 2 ");
    calls += 9;
  }
  while (calls < calls_before) {
    lines.push_back("4 0 1 2 3 ");
    calls += 11;
  }
  EXPECT_EQ(calls, calls_before);
  lines.push_back("4 0 1 2 7 ");
  return FileText(lines);
}

TEST(WorkerParseTest, ParseErrorAtAnyPointArrivesAfterTheSameCallsAndJoins) {
  constexpr std::size_t kBlock = CallBlock::kCapacity;
  // Calls made before the failing face's glBegin. After it come glEnd, glEndList and the error:
  // these straddle the first block boundary in every way, and fall in the ring's second round.
  const std::size_t positions[] = {1,          12,         kBlock - 3, kBlock - 2, kBlock - 1,
                                   kBlock,     5 * kBlock, (CallBlockQueue::kBlocks + 3) * kBlock - 2};
  const std::size_t threads_before = ThreadCount();
  for (const std::size_t position : positions) {
    const std::string file = FileFailingAfter(position);
    RecordingSink one_thread, two_threads;
    const auto error = LoadGeoText(file, false, 1, one_thread, SIZE_MAX);
    const auto worker_error = LoadGeoText(file, false, 1, two_threads, 0);
    ASSERT_TRUE(error) << position;
    EXPECT_EQ(error->Message(), "Vertex index 7 is out of range (4 vertices)");
    EXPECT_TRUE(SameError(worker_error, error)) << position;
    ASSERT_EQ(one_thread.Calls().size(), position + 3) << position;
    EXPECT_EQ(CallTexts({one_thread.Calls().end() - 3, one_thread.Calls().end()}),
              (Lines{"glBegin GL_QUADS", "glEnd", "glEndList"}));
    EXPECT_TRUE(SameBytes(two_threads.Calls(), one_thread.Calls())) << position;
    EXPECT_EQ(ThreadCountOnceSettledAt(threads_before), threads_before) << position;
  }
}

// Records calls until the `fail_at`-th (counting from 1), which throws.
class FailingSink final : public CallbackSink {
 public:
  explicit FailingSink(std::size_t fail_at)
      : CallbackSink([this](const RecordedCall&) {
          if (++calls_ == fail_at_) throw std::runtime_error("sink failed");
        }),
        fail_at_(fail_at) {}
  std::size_t Calls() const { return calls_; }

 private:
  std::size_t fail_at_;
  std::size_t calls_ = 0;
};

TEST(WorkerParseTest, SinkErrorStopsTheParserAndJoins) {
  // Large enough that the parser is waiting on a full queue when the sink fails in the middle.
  constexpr std::size_t kCallsBefore = (CallBlockQueue::kBlocks + 30) * CallBlock::kCapacity + 1;
  const std::string file = FileFailingAfter(kCallsBefore);
  const std::size_t total_calls = kCallsBefore + 3;
  const std::size_t threads_before = ThreadCount();
  for (const std::size_t fail_at : {std::size_t{1}, std::size_t{5000}, total_calls - 1}) {
    FailingSink sink(fail_at);
    auto reader = platform::TextFileReader::FromMemory(file, "test.geo");
    try {
      LoadGeoCalls(reader, 1, false, sink, 0);
      ADD_FAILURE() << "no error at call " << fail_at;
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "sink failed") << fail_at;
    }
    EXPECT_EQ(sink.Calls(), fail_at) << "no call after the failing one";
    EXPECT_EQ(ThreadCountOnceSettledAt(threads_before), threads_before) << fail_at;
  }
}

}  // namespace
}  // namespace vivovoz::models
