/*
 * Prints or checks one description file by feeding its bytes through the shared rich-text reader
 * into a sink. ReadRichTextFile loads the whole file first, and ReadRichText then calls the sink
 * for the content and returns a summary. Dumping uses the sink and ignores the summary; checking
 * does the reverse, with a sink that discards everything.
 */
#include "tools/vivovoz/rtf_commands.h"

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
  // Copies the text between separators and puts a line end in place of each one. With "a", U+2028,
  // "b" the separator is found at 1, "a" and a line end are written, start becomes 4, and "b"
  // follows after the loop. No line end is added after the last piece, because EndParagraph writes
  // that one.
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

}  // namespace

int DumpRtf(const std::string& path, std::ostream& out, std::ostream& err) {
  std::string bytes;
  try {
    bytes = platform::rtf::ReadRichTextFile(path);
  } catch (const platform::Exception& e) {
    err << path << ": " << e.Message() << '\n';
    return 1;
  }
  TextWriter writer(out);
  // The summary is dropped, so damage in the file changes neither the output nor the return value
  // here.
  platform::rtf::ReadRichText(bytes, writer);
  return 0;
}

int CheckRtf(const std::string& path, std::ostream& out, std::ostream& err) {
  std::string bytes;
  try {
    bytes = platform::rtf::ReadRichTextFile(path);
  } catch (const platform::Exception& e) {
    err << path << ": " << e.Message() << '\n';
    return 1;
  }
  NullSink sink;
  const platform::rtf::ReadSummary summary = platform::rtf::ReadRichText(bytes, sink);
  // Plain text has no groups, so the damage tests below concern RTF only.
  if (summary.kind == platform::rtf::DocumentKind::kPlainText) {
    out << path << ": ok, plain text, " << Paragraphs(summary.paragraphs) << '\n';
    return 0;
  }
  // Collects the verdict instead of returning at once, so that a file with both problems gets both
  // lines.
  bool damaged = false;
  if (summary.too_deep_line > 0) {
    err << path << ':' << summary.too_deep_line << ": groups nested deeper than "
        << platform::rtf::kMaxGroupDepth << " levels\n";
    damaged = true;
  }
  if (summary.unclosed_groups > 0) {
    err << path << ": " << summary.unclosed_groups
        << (summary.unclosed_groups == 1 ? " group" : " groups") << " not closed at the end of the file\n";
    damaged = true;
  }
  if (damaged) return 1;
  out << path << ": ok, rtf, " << Paragraphs(summary.paragraphs) << '\n';
  return 0;
}

}  // namespace vivovoz::tool
