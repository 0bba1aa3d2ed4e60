/*
 * Splits the input into lines and hands each to the sink as one paragraph, after choosing a single
 * decoding for the whole input.
 */
#include "platform/rtf/plain_text_reader.h"

#include <string>

#include "platform/rtf/code_page.h"
#include "platform/rtf/utf8.h"

namespace platform::rtf {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Appends one line's bytes to `out` as UTF-8, without control characters other than tab.
void AppendLine(std::string_view line, bool utf8, std::string& out) {
  for (const char ch : line) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte < 0x20 && byte != '\t') continue;
    // Bytes below 0x80 mean the same in both encodings; UTF-8 sequences pass through byte by byte
    // and stay whole.
    if (byte < 0x80 || utf8)
      out += ch;
    else
      AppendUtf8(out, DecodeByte(byte, 1252));
  }
}

}  // namespace

ReadSummary ReadPlainText(std::string_view bytes, RichTextSink& sink) {
  ReadSummary summary;
  summary.kind = DocumentKind::kPlainText;
  if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) bytes.remove_prefix(kByteOrderMark.size());
  // One malformed sequence anywhere makes every line code page 1252.
  const bool utf8 = IsValidUtf8(bytes);
  const CharFormat default_format;
  std::string line_text;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = bytes.size();
    line_text.clear();
    AppendLine(bytes.substr(start, end - start), utf8, line_text);
    sink.BeginParagraph();
    if (!line_text.empty()) sink.Text(line_text, default_format);
    sink.EndParagraph(ParagraphFormat{});
    ++summary.paragraphs;
    start = end;
    // Taking '\r' and then '\n' makes "\r\n" one break, while "a\n\nb" takes three passes and
    // gives an empty paragraph in the middle.
    if (start < bytes.size() && bytes[start] == '\r') ++start;
    if (start < bytes.size() && bytes[start] == '\n') ++start;
  }
  return summary;
}

}  // namespace platform::rtf
