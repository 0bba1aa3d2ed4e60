// Speed of the rich-text reader: a word processor's small file, a large formatted document, and a
// document whose font table is as large as the reader keeps.

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/rtf/rich_text.h"

namespace {

using namespace platform::rtf;

// Counts what it is handed, so that the work cannot be optimised away.
class CountingSink : public RichTextSink {
 public:
  void BeginParagraph() override {}
  void Text(std::string_view text, const CharFormat&) override { bytes += text.size(); }
  void EndParagraph(const ParagraphFormat&) override { ++paragraphs; }
  size_t bytes = 0;
  int paragraphs = 0;
};

void ReadDocument(benchmark::State& state, const std::string& rtf) {
  for (auto _ : state) {
    CountingSink sink;
    ReadRichText(rtf, sink);
    benchmark::DoNotOptimize(sink.bytes);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(rtf.size()));
}

void BM_ProducerFile(benchmark::State& state) {
  std::ifstream in(std::string(VIVOVOZ_RTF_FIXTURES) + "/formatted.rtf", std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  ReadDocument(state, content.str());
}
BENCHMARK(BM_ProducerFile);

void BM_LargeFormattedDocument(benchmark::State& state) {
  std::string rtf = R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}{\f1\froman Times;}})"
                    R"({\colortbl;\red128\green0\blue0;})";
  while (rtf.size() < 1 << 20)
    rtf += R"(\pard\qj\li360 Plain words, {\b bold words}, {\i\cf1 red italic} and caf\'e9 \u8212? dash.\par)";
  rtf += "}";
  ReadDocument(state, rtf);
}
BENCHMARK(BM_LargeFormattedDocument);

void BM_ManyFonts(benchmark::State& state) {
  std::string rtf = R"({\rtf1{\fonttbl)";
  for (int i = 0; i < 1024; ++i) {
    const std::string number = std::to_string(i);
    rtf.append("{\\f").append(number).append(" Font ").append(number).append(";}");
  }
  rtf += "}";
  while (rtf.size() < 1 << 20) rtf += R"(\f1023 text in the last font \f7 and in another one )";
  rtf += "}";
  ReadDocument(state, rtf);
}
BENCHMARK(BM_ManyFonts);

}  // namespace

BENCHMARK_MAIN();
