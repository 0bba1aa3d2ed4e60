#include "tools/vivovoz/rtf_kind.h"

#include <string_view>

#include "platform/exception.h"
#include "platform/rtf/rich_text.h"
#include "platform/rtf/rich_text_file.h"

namespace vivovoz::tool {

namespace {

using platform::rtf::CharFormat;
using platform::rtf::ParagraphFormat;

constexpr std::string_view kLineBreak = "\u2028";

// Writes each paragraph as one line, line breaks inside it as line ends.
class TextWriter : public platform::rtf::RichTextSink {
 public:
  explicit TextWriter(std::ostream& out) : out_(out) {}
  void BeginParagraph() override {}
  void Text(std::string_view text, const CharFormat&) override {
    size_t start = 0;
    for (size_t at; (at = text.find(kLineBreak, start)) != std::string_view::npos; start = at + kLineBreak.size())
      out_ << text.substr(start, at - start) << '\n';
    out_ << text.substr(start);
  }
  void EndParagraph(const ParagraphFormat&) override { out_ << '\n'; }

 private:
  std::ostream& out_;
};

// Reads nothing into anything: for reports that need only the summary.
class NullSink : public platform::rtf::RichTextSink {
 public:
  void BeginParagraph() override {}
  void Text(std::string_view, const CharFormat&) override {}
  void EndParagraph(const ParagraphFormat&) override {}
};

std::string Paragraphs(int count) {
  return std::to_string(count) + (count == 1 ? " paragraph" : " paragraphs");
}

// The file's bytes, or a failed report naming why it cannot be read.
bool ReadFile(const std::string& file, std::string& bytes, FileReport& report) {
  try {
    bytes = platform::rtf::ReadRichTextFile(file);
    return true;
  } catch (const platform::Exception& e) {
    report.ok = false;
    report.message = e.Message();
    return false;
  }
}

}  // namespace

FileReport DumpRtf(const std::string& file, const DumpOptions&, std::ostream& out) {
  std::string bytes;
  FileReport report;
  if (!ReadFile(file, bytes, report)) return report;
  TextWriter writer(out);
  platform::rtf::ReadRichText(bytes, writer);
  return report;
}

FileReport CheckRtf(const std::string& file) {
  std::string bytes;
  FileReport report;
  if (!ReadFile(file, bytes, report)) return report;
  NullSink sink;
  const platform::rtf::ReadSummary summary = platform::rtf::ReadRichText(bytes, sink);
  if (summary.kind == platform::rtf::DocumentKind::kPlainText) {
    report.summary = "ok, plain text, " + Paragraphs(summary.paragraphs);
    return report;
  }
  if (summary.too_deep_line > 0) {
    report.ok = false;
    report.line = summary.too_deep_line;
    report.message = "groups nested deeper than " + std::to_string(platform::rtf::kMaxGroupDepth) + " levels";
    return report;
  }
  if (summary.unclosed_groups > 0) {
    report.ok = false;
    report.message = std::to_string(summary.unclosed_groups) +
                     (summary.unclosed_groups == 1 ? " group" : " groups") + " not closed at the end of the file";
    return report;
  }
  report.summary = "ok, rtf, " + Paragraphs(summary.paragraphs);
  return report;
}

}  // namespace vivovoz::tool
