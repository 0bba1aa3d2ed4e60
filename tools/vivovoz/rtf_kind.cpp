/*
 * Checks and dumps description files for the content tool, handing results back as a FileReport
 * instead of printing messages. Both commands load the bytes through ReadFile and pass them to
 * ReadRichText with a sink. For a dump the sink writes the text out. For a check it measures the
 * text, and LayoutWarnings compares those measurements and the reader's summary with the limits of
 * the description box. Warnings and verdict are separate: a file can be ok and still carry
 * warnings.
 */
#include "tools/vivovoz/rtf_kind.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/exception.h"
#include "platform/rtf/description_limits.h"
#include "platform/rtf/picture_header.h"
#include "platform/rtf/rich_text.h"
#include "platform/rtf/rich_text_file.h"

namespace vivovoz::tool {

namespace {

using platform::rtf::CharFormat;
using platform::rtf::ParagraphFormat;

// Three bytes in UTF-8 (E2 80 A8), which is why LayoutSink compares three-byte pieces with this
// character.
constexpr std::string_view kLineBreak = "\u2028";
// Past this many characters, laying out the rest of a description takes noticeable time.
constexpr long long kSlowLayoutCharacters = 256 * 1024;

// Writes each paragraph as one line, line breaks inside it as line ends.
class TextWriter : public platform::rtf::RichTextSink {
 public:
  explicit TextWriter(std::ostream& out) : out_(out) {}
  void BeginParagraph() override {}
  // May be called several times within a paragraph, so the rest after the last separator is
  // written without a line end; EndParagraph adds it.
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

// Measures what the description box bounds (platform/rtf/description_limits.h), for warnings.
class LayoutSink : public platform::rtf::RichTextSink {
 public:
  // Starts a fresh measure; the totals over the whole document are kept in the public fields.
  void BeginParagraph() override { paragraph_ = {}; }
  // Works on UTF-8 bytes but counts characters by skipping continuation bytes: "é" is C3 A9 and
  // counts once. A line break counts as a character too.
  void Text(std::string_view text, const CharFormat& format) override {
    for (size_t i = 0; i < text.size(); ++i) {
      const auto c = static_cast<unsigned char>(text[i]);
      if ((c & 0xC0) == 0x80) continue;  // counts characters, not bytes
      ++paragraph_.characters;
      if (c == '\t') ++paragraph_.tabs;
      if (text.substr(i, 3) == "\u2028") ++paragraph_.line_breaks;
      // Spaces, tabs, hyphens and line breaks end a word and are not part of it: "a-bcd" runs 1,
      // 0, 1, 2, 3, so the longest is 3. word_ is not reset between calls, so a word whose format
      // changes halfway is still measured as one.
      word_ = (c == ' ' || c == '\t' || c == '-' || text.substr(i, 3) == "\u2028") ? 0 : word_ + 1;
      longest_word = std::max(longest_word, word_);
    }
    paragraph_.largest_points = std::max<double>(paragraph_.largest_points, format.size_points);
  }
  void ShowPicture(const platform::rtf::Picture& picture, const CharFormat&) override {
    // A twip is 1/1440 inch, so at 96 pixels per inch 15 twips make one pixel: a height of 1500
    // twips adds 100. The picture also counts as one character.
    paragraph_.picture_pixels += platform::rtf::ShownPictureTwips(picture).height / 15.0;
    ++paragraph_.characters;
  }
  // The paragraph's layout arrives only here, so its height can be estimated no earlier. Text
  // reaches characters, longest_paragraph and height only through this call, while longest_word is
  // already updated in Text.
  void EndParagraph(const ParagraphFormat& format) override {
    word_ = 0;
    characters += paragraph_.characters;
    longest_paragraph = std::max(longest_paragraph, paragraph_.characters);
    height += platform::rtf::EstimatedParagraphHeight(paragraph_, format);
  }

  long long characters = 0, longest_paragraph = 0, longest_word = 0;
  double height = 0;

 private:
  platform::rtf::ParagraphMeasure paragraph_;
  long long word_ = 0;
};

// Where the description box would be slow, or shows less than the file holds.
std::vector<std::string> LayoutWarnings(const LayoutSink& measured, const platform::rtf::ReadSummary& summary) {
  namespace limits = platform::rtf;
  std::vector<std::string> warnings;
  const auto number = [](long long n) { return std::to_string(n); };
  // These two warnings exclude each other: a text that is cut short is not also reported as slow.
  // Every limit here is exceeded only by a larger value, so a text of exactly
  // kSlowLayoutCharacters (262144) gives no warning.
  if (measured.characters > limits::kMaxShownCharacters || measured.height > limits::kMaxShownHeightPixels)
    warnings.push_back("the description box shows only the start of this text (" + number(measured.characters) +
                       " characters, about " + number(static_cast<long long>(measured.height)) +
                       " pixels high; at most " + number(limits::kMaxShownCharacters) + " characters and " +
                       number(static_cast<long long>(limits::kMaxShownHeightPixels)) + " pixels are shown)");
  else if (measured.characters > kSlowLayoutCharacters)
    warnings.push_back(number(measured.characters) +
                       " characters: the description box lays out the rest while the program runs, and the item "
                       "turns unevenly for a while");
  // The tests from here on are independent of the size test above and of each other, so one file
  // can collect several warnings.
  if (measured.longest_paragraph > limits::kMaxBlockCharacters)
    warnings.push_back("a paragraph of " + number(measured.longest_paragraph) +
                       " characters: the description box starts a new line after every " +
                       number(limits::kMaxBlockCharacters) + " or so");
  if (measured.longest_word > limits::kLongWordCharacters)
    warnings.push_back("a word of " + number(measured.longest_word) +
                       " characters: the description box breaks it anywhere, as a word too wide for a line");
  if (summary.paragraphs > limits::kMaxBlocks)
    warnings.push_back(number(summary.paragraphs) + " paragraphs: past " + number(limits::kMaxBlocks) +
                       " the description box may show paragraphs of different layouts with one layout");
  if (summary.pictures_dropped > 0)
    warnings.push_back(number(summary.pictures_dropped) +
                       (summary.pictures_dropped == 1 ? " picture is" : " pictures are") +
                       " not shown (not PNG or JPEG, damaged, or larger than its bytes can hold; first at line " +
                       number(summary.first_dropped_picture_line) + ")");
  return warnings;
}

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

// A file that cannot be read leaves `out` untouched, because the bytes are loaded before the
// writer sees anything.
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
  LayoutSink sink;
  const platform::rtf::ReadSummary summary = platform::rtf::ReadRichText(bytes, sink);
  // Set before the verdict, so a report that turns out bad still carries its warnings.
  report.warnings = LayoutWarnings(sink, summary);
  if (summary.kind == platform::rtf::DocumentKind::kPlainText) {
    report.summary = "ok, plain text, " + Paragraphs(summary.paragraphs);
    return report;
  }
  // A report holds one message, so nesting comes first and hides unclosed groups in the same file.
  // It has a line to point to; unclosed groups are noticed only at the end, and their report sets
  // none.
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
