#pragma once
// What a rich-text reader hands on: paragraphs, and runs of text with one character format each.
//
// The readers (rich_text.h) call a sink in this order for every paragraph:
//   BeginParagraph, then Text and Picture zero or more times, then EndParagraph.
// Paragraphs never nest and every BeginParagraph is matched by one EndParagraph before the reader
// returns. Text is UTF-8 and never empty; it holds no paragraph breaks ('\n' or '\r'), but may hold
// '\t' (a tab) and U+2028 (a line break inside the paragraph).

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace platform::rtf {

enum class Alignment { kLeft, kCentre, kRight, kJustify };

enum class TabAlignment { kLeft, kCentre, kRight, kDecimal };

struct TabStop {
  int position_twips = 0;  // from the left indent's origin (the page margin)
  TabAlignment alignment = TabAlignment::kLeft;
  bool operator==(const TabStop&) const = default;
};

/// How a paragraph's lines are spaced (\slN with \slmult).
enum class LineSpacing {
  kSingle,    // the font's own line height
  kAtLeast,   // line_spacing_twips or the font's height, whichever is larger
  kExactly,   // line_spacing_twips, whatever the font
  kMultiple,  // line_spacing_twips / 240 times the font's own line height
};

/// Paragraph layout. Lengths are in twips (1/1440 inch); the first-line indent is relative to the
/// left indent and may be negative (a hanging indent). Tab stops are sorted by position.
struct ParagraphFormat {
  Alignment alignment = Alignment::kLeft;
  int left_indent_twips = 0;
  int right_indent_twips = 0;
  int first_line_indent_twips = 0;
  int space_before_twips = 0;  // \sb: above the paragraph
  int space_after_twips = 0;   // \sa: below the paragraph
  LineSpacing line_spacing = LineSpacing::kSingle;
  int line_spacing_twips = 0;  // for kAtLeast and kExactly a height, for kMultiple 240 a line
  std::vector<TabStop> tab_stops;
  float mark_size_points = 0;  // the font size at the paragraph mark (an empty paragraph's height); 0: default
  bool operator==(const ParagraphFormat&) const = default;
};

struct Colour {
  std::uint8_t red = 0, green = 0, blue = 0;
  bool operator==(const Colour&) const = default;
};

/// The kind of face a font table entry names (\fnil, \froman, ...): what to fall back on when
/// no font of that name is installed.
enum class FontGeneric { kAny, kSerif, kSansSerif, kMonospace, kScript, kDecorative, kSymbol };

enum class Underline { kNone, kSingle, kDouble, kDotted, kDashed, kWave, kWord };

/// Where a run stands against the line's baseline.
enum class VerticalPosition {
  kBaseline,
  kSuperscript,  // \super: raised and smaller
  kSubscript,    // \sub: lowered and smaller
  kRaised,       // \upN / \dnN: moved by baseline_shift_half_points, size kept
};

/// The look of one run of text. Empty or absent fields mean "the editor's default".
struct CharFormat {
  std::string_view font_family;  // empty: the editor's font; valid only during the Text call
  FontGeneric font_generic = FontGeneric::kAny;
  float size_points = 0;         // 0: the editor's font size
  bool bold = false;
  bool italic = false;
  Underline underline = Underline::kNone;
  bool strike = false;
  VerticalPosition vertical = VerticalPosition::kBaseline;
  int baseline_shift_half_points = 0;  // kRaised: up when positive, down when negative
  std::optional<Colour> colour;        // absent: the editor's text colour
  std::optional<Colour> highlight;     // absent: no background behind the text
};

enum class PictureKind { kPng, kJpeg };

/// A picture standing in the text (\pict). Its bytes hold a whole PNG or JPEG file whose header
/// the reader has checked (size and bounds: picture_header.h); its shown size is worked out by
/// ShownPictureSize.
struct Picture {
  PictureKind kind = PictureKind::kPng;
  std::string_view bytes;  // valid only during the Picture call
  int pixel_width = 0;     // from the file's own header
  int pixel_height = 0;
  int goal_width_twips = 0;   // \picwgoal, 0 when absent
  int goal_height_twips = 0;  // \pichgoal
  int scale_x_percent = 100;  // \picscalex
  int scale_y_percent = 100;  // \picscaley
};

class RichTextSink {
 public:
  virtual ~RichTextSink() = default;
  /// A new paragraph starts; its format follows with EndParagraph.
  virtual void BeginParagraph() = 0;
  /// A run of UTF-8 `text` (never empty) in `format`, appended to the open paragraph. Neither
  /// view outlives the call.
  virtual void Text(std::string_view text, const CharFormat& format) = 0;
  /// A picture at this place of the open paragraph, in `format` (its size and colour do not
  /// apply; a highlight or an underline would). Neither argument outlives the call. Sinks that
  /// show no pictures ignore it.
  virtual void ShowPicture(const Picture& picture, const CharFormat& format) {
    (void)picture;
    (void)format;
  }
  /// The open paragraph ends; `format` is the layout in force at its paragraph mark, which is the
  /// one that applies to the whole paragraph.
  virtual void EndParagraph(const ParagraphFormat& format) = 0;
};

}  // namespace platform::rtf
