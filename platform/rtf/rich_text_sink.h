#pragma once
// What a rich-text reader hands on: paragraphs, and runs of text with one character format each.
//
// The readers (rich_text.h) call a sink in this order for every paragraph:
//   BeginParagraph, then Text zero or more times, then EndParagraph.
// Paragraphs never nest and every BeginParagraph is matched by one EndParagraph before the reader
// returns. Text is UTF-8 and never empty; it holds no paragraph breaks ('\n' or '\r'), but may hold
// '\t' (a tab) and U+2028 (a line break inside the paragraph).

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform::rtf {

enum class Alignment { kLeft, kCentre, kRight, kJustify };

/// Paragraph layout. Indents are in twips (1/1440 inch); the first-line indent is relative to the
/// left indent and may be negative (a hanging indent).
struct ParagraphFormat {
  Alignment alignment = Alignment::kLeft;
  int left_indent_twips = 0;
  int right_indent_twips = 0;
  int first_line_indent_twips = 0;
  bool operator==(const ParagraphFormat&) const = default;
};

struct Colour {
  std::uint8_t red = 0, green = 0, blue = 0;
  bool operator==(const Colour&) const = default;
};

/// The look of one run of text. Empty or absent fields mean "the editor's default".
struct CharFormat {
  std::string_view font_family;  // empty: the editor's font; valid only during the Text call
  float size_points = 0;         // 0: the editor's font size
  bool bold = false;
  bool italic = false;
  bool underline = false;
  std::optional<Colour> colour;  // absent: the editor's text colour
};

class RichTextSink {
 public:
  virtual ~RichTextSink() = default;
  /// A new paragraph starts; its format follows with EndParagraph.
  virtual void BeginParagraph() = 0;
  /// A run of UTF-8 `text` (never empty) in `format`, appended to the open paragraph. Neither
  /// view outlives the call.
  virtual void Text(std::string_view text, const CharFormat& format) = 0;
  /// The open paragraph ends; `format` is the layout in force at its paragraph mark, which is the
  /// one that applies to the whole paragraph.
  virtual void EndParagraph(const ParagraphFormat& format) = 0;
};

}  // namespace platform::rtf
