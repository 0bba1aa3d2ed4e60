// What a description costs the description box, beside what reading it costs (the reference in
// the same run): building the document off screen, and building it and laying all of it out at
// the box's width, for the shapes that used to take the box minutes (one long word, many empty
// lines, many paragraph marks, many tabs, a megabyte of text in one paragraph) and a description
// of the shipped kind. Runs on Qt's offscreen platform.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFont>
#include <QTextDocument>
#include <QTextOption>
#include <cstdlib>
#include <string>

#include "platform/qt/rich_edit_loader.h"
#include "platform/rtf/rich_text.h"

namespace {

using namespace platform;

class CountingSink : public rtf::RichTextSink {
 public:
  void BeginParagraph() override {}
  void Text(std::string_view text, const rtf::CharFormat&) override { bytes += text.size(); }
  void EndParagraph(const rtf::ParagraphFormat&) override {}
  size_t bytes = 0;
};

std::string Repeated(const std::string& piece, size_t bytes) {
  std::string text;
  while (text.size() < bytes) text += piece;
  return text;
}

std::string Shape(int shape) {
  switch (shape) {
    case 0: return "{\\rtf1 " + std::string(300000, 'a') + "}";
    case 1: return "{\\rtf1 " + std::string(1000000, 'b') + "}";
    case 2: return std::string(1000000, '\n');
    case 3: return "{\\rtf1 " + Repeated("\\par", 1000000) + "}";
    case 4: return "{\\rtf1 x" + std::string(1000000, '\t') + "}";
    case 5: return "{\\rtf1 " + Repeated("Plain words in a long paragraph of text. ", 1000000) + "}";
    default:
      return R"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss MS Sans Serif;}}{\colortbl ;\red128\green0\blue0;})"
             R"(\pard\qc\b\f0\fs20 Ball & Chain\par\pard\sa120\b0\fs16 Four gold tetrahedra crown a shaft of)"
             R"( polished silver, and from it a gold chain swings a weight of shining brass.\par)"
             R"(\cf1\b Weight 12  Value 340 gold\cf0\b0\par})";
  }
}

const char* kShapeNames[] = {"word300KB", "word1MB", "emptyLines1M", "par250k", "tabs1M", "text1MB", "shipped"};

void SetBytes(benchmark::State& state, const std::string& rtf) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(rtf.size()));
  state.SetLabel(kShapeNames[state.range(0)]);
}

// The reference: the reader alone.
void BM_Read(benchmark::State& state) {
  const std::string rtf = Shape(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    CountingSink sink;
    rtf::ReadRichText(rtf, sink);
    benchmark::DoNotOptimize(sink.bytes);
  }
  SetBytes(state, rtf);
}

void BM_Build(benchmark::State& state) {
  const std::string rtf = Shape(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    QTextDocument document;
    FillDocumentWithRichText(rtf, document);
    benchmark::DoNotOptimize(document.blockCount());
  }
  SetBytes(state, rtf);
}

// Built, then laid out whole at the box's width as the box wraps: what the program spends on it
// in all, most of it in the background once the box shows its start.
void BM_BuildAndLayOutAll(benchmark::State& state) {
  const std::string rtf = Shape(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    QTextDocument document;
    document.setDefaultFont(QFont("MS Sans Serif", 8));
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document.setDefaultTextOption(option);
    document.setTextWidth(185);
    FillDocumentWithRichText(rtf, document);
    benchmark::DoNotOptimize(document.size().height());
  }
  SetBytes(state, rtf);
}

BENCHMARK(BM_Read)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Build)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildAndLayOutAll)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
