/*
 * Turns a rich-text or plain-text file into HTML in one pass. RichTextToHtml hands the bytes to
 * ReadRichText, which calls back into HtmlWriter paragraph by paragraph. Text and pictures gather
 * in runs_, and only EndParagraph writes the p element, since the paragraph's format arrives with
 * its end. The space after each paragraph is remembered for the next one's top margin. The helper
 * functions build the CSS strings, escape text and encode picture bytes.
 */
#include "platform/web/rich_text_html.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "platform/rtf/picture_header.h"
#include "platform/rtf/rich_text.h"

namespace platform {

namespace {

// A twip is 1/1440 inch and a CSS inch has 96 pixels, so 15 twips make one pixel and 720 twips
// give 48px.
constexpr double kPixelsPerTwip = 96.0 / 1440.0;
constexpr double kDefaultTabPixels = 48;  // a word processor's default tab stops, every half inch
constexpr double kSingleLineHeight = 1.15;  // a font's own line height, in ems

// Twips to CSS pixels at 96 per inch, as the desktop editor lays them out.
std::string Pixels(int twips) {
  char text[32];
  std::snprintf(text, sizeof text, "%gpx", twips * kPixelsPerTwip);
  return text;
}

std::string Number(const char* format, double value) {
  char text[48];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

void AppendEscaped(std::string& out, std::string_view text) {
  static constexpr std::string_view kLineBreak = "\u2028";
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // The line separator U+2028 is three bytes in UTF-8: i moves on by two and the loop's own step
    // takes the third. Near the end substr returns a shorter piece, which cannot match.
    if (text.substr(i, kLineBreak.size()) == kLineBreak) {
      out += "<br>";
      i += kLineBreak.size() - 1;
      continue;
    }
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
}

// Three bytes make 24 bits, written as four digits of six bits each: "Man" gives TWFu. One byte
// left over gives two digits and "==", two bytes give three digits and "=", so the output length
// is a multiple of four.
void AppendBase64(std::string& out, std::string_view bytes) {
  static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    // The casts to unsigned char keep a byte of 0x80 or more from being sign-extended into the
    // higher bits.
    const unsigned v = static_cast<unsigned char>(bytes[i]) << 16 | static_cast<unsigned char>(bytes[i + 1]) << 8 |
                       static_cast<unsigned char>(bytes[i + 2]);
    out += kDigits[v >> 18];
    out += kDigits[(v >> 12) & 63];
    out += kDigits[(v >> 6) & 63];
    out += kDigits[v & 63];
  }
  if (i + 1 == bytes.size()) {
    const unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
    out += kDigits[v >> 18];
    out += kDigits[(v >> 12) & 63];
    out += "==";
  } else if (i + 2 == bytes.size()) {
    const unsigned v = static_cast<unsigned char>(bytes[i]) << 16 | static_cast<unsigned char>(bytes[i + 1]) << 8;
    out += kDigits[v >> 18];
    out += kDigits[(v >> 12) & 63];
    out += kDigits[(v >> 6) & 63];
    out += '=';
  }
}

// Case is folded in the name only, so `word` must be given in lower case. It matches anywhere, not
// just at word boundaries: "book" is found in "Bookman".
bool ContainsWord(std::string_view name, std::string_view word) {
  return std::search(name.begin(), name.end(), word.begin(), word.end(),
                     [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; }) != name.end();
}

// The generic family a browser falls back to when it lacks the named font and the font table
// gives no kind: text files name fonts of the writer's system, most of them sans serif ("MS Sans
// Serif", "Arial").
const char* GenericFamilyForName(std::string_view name) {
  if (ContainsWord(name, "courier") || ContainsWord(name, "mono") || ContainsWord(name, "fixedsys") ||
      ContainsWord(name, "consolas"))
    return "monospace";
  // Tested before the serif words, because "MS Sans Serif" contains "serif" too.
  if (ContainsWord(name, "sans")) return "sans-serif";
  if (ContainsWord(name, "times") || ContainsWord(name, "roman") || ContainsWord(name, "serif") ||
      ContainsWord(name, "georgia") || ContainsWord(name, "garamond") || ContainsWord(name, "book"))
    return "serif";
  return "sans-serif";
}

// The generic family of a font table entry's kind (\froman, ...), or nothing for none.
const char* GenericFamily(rtf::FontGeneric generic) {
  switch (generic) {
    case rtf::FontGeneric::kSerif: return "serif";
    case rtf::FontGeneric::kSansSerif: return "sans-serif";
    case rtf::FontGeneric::kMonospace: return "monospace";
    case rtf::FontGeneric::kScript: return "cursive";
    case rtf::FontGeneric::kDecorative: return "fantasy";
    // These kinds give no generic family: RunStyle then goes by the font's name, or writes no
    // family when there is no name either.
    case rtf::FontGeneric::kSymbol:
    case rtf::FontGeneric::kAny: break;
  }
  return nullptr;
}

// The CSS of one run's format, empty when it has none of its own.
std::string RunStyle(const rtf::CharFormat& format) {
  std::string style;
  if (!format.font_family.empty()) {
    style += "font-family:'";
    // The characters dropped here could end the quoted name, the declaration or the style
    // attribute, into which HtmlWriter puts this string unescaped.
    for (char c : format.font_family)
      if (c != '\'' && c != '<' && c != '>' && c != '"' && c != '\\' && c != ';') style += c;
    style += "'";
    const char* generic = GenericFamily(format.font_generic);
    style += std::string(",") + (generic ? generic : GenericFamilyForName(format.font_family));
    style += ";";
  } else if (const char* generic = GenericFamily(format.font_generic)) {
    style += std::string("font-family:") + generic + ";";
  }
  // Superscript and subscript are set at two thirds of the run's size: 12 points become 8. With no
  // size given, the browser's own "smaller" step is used. Raised text keeps its full size.
  const bool smaller = format.vertical == rtf::VerticalPosition::kSuperscript ||
                       format.vertical == rtf::VerticalPosition::kSubscript;
  if (format.size_points > 0)
    style += Number("font-size:%gpt;", smaller ? format.size_points * 2 / 3 : format.size_points);
  else if (smaller)
    style += "font-size:smaller;";
  if (format.bold) style += "font-weight:bold;";
  if (format.italic) style += "font-style:italic;";
  if (format.underline != rtf::Underline::kNone || format.strike) {
    style += "text-decoration:";
    if (format.underline != rtf::Underline::kNone) style += "underline ";
    if (format.strike) style += "line-through ";
    // One text-decoration carries a single line style, so strike-through in a run with a wavy
    // underline is wavy as well. Strike-through alone falls to the default and is solid.
    switch (format.underline) {
      case rtf::Underline::kDouble: style += "double"; break;
      case rtf::Underline::kDotted: style += "dotted"; break;
      case rtf::Underline::kDashed: style += "dashed"; break;
      case rtf::Underline::kWave: style += "wavy"; break;
      default: style += "solid"; break;
    }
    style += ";";
  }
  switch (format.vertical) {
    case rtf::VerticalPosition::kSuperscript: style += "vertical-align:super;"; break;
    case rtf::VerticalPosition::kSubscript: style += "vertical-align:sub;"; break;
    case rtf::VerticalPosition::kRaised:
      style += Number("vertical-align:%gpt;", format.baseline_shift_half_points / 2.0);
      break;
    case rtf::VerticalPosition::kBaseline: break;
  }
  const auto colour = [&](const char* property, const rtf::Colour& c) {
    char text[48];
    std::snprintf(text, sizeof text, "%s:rgb(%d,%d,%d);", property, c.red, c.green, c.blue);
    style += text;
  };
  if (format.colour) colour("color", *format.colour);
  if (format.highlight) colour("background-color", *format.highlight);
  return style;
}

// The CSS of a paragraph. Vertical margins of neighbouring paragraphs collapse to the larger
// one, while a word processor adds the space after one to the space before the next: the space
// before carries both.
std::string ParagraphStyle(const rtf::ParagraphFormat& format, int previous_space_after_twips) {
  // Indexed by the alignment's numeric value, so the order here must match the enum's.
  static constexpr const char* kAlign[] = {"left", "center", "right", "justify"};
  std::string style = "text-align:";
  style += kAlign[static_cast<int>(format.alignment)];
  // The margins run top, right, bottom, left. With 120 twips after the previous paragraph and 240
  // before this one, the top margin is 360 twips or 24px, and the previous bottom margin of 8px
  // collapses into it.
  style += ";margin:" + Pixels(format.space_before_twips + previous_space_after_twips) +
           " " + Pixels(format.right_indent_twips) + " " + Pixels(format.space_after_twips) + " " +
           Pixels(format.left_indent_twips) + ";text-indent:" + Pixels(format.first_line_indent_twips);
  switch (format.line_spacing) {
    case rtf::LineSpacing::kExactly: style += ";line-height:" + Pixels(format.line_spacing_twips); break;
    case rtf::LineSpacing::kAtLeast:
      style += ";line-height:max(" + Pixels(format.line_spacing_twips) + Number(",%gem)", kSingleLineHeight);
      break;
    case rtf::LineSpacing::kMultiple:
      // For a multiple, the spacing field counts 240 to a line: 360 gives 1.15 times 1.5, a line
      // height of 1.725.
      style += Number(";line-height:%g", kSingleLineHeight * format.line_spacing_twips / 240.0);
      break;
    case rtf::LineSpacing::kSingle: break;
  }
  // Blanks and tabs stay as written, as in the editor; tab stops of its own are not kept.
  style += Number(";white-space:pre-wrap;tab-size:%gpx", kDefaultTabPixels);
  return style;
}

class HtmlWriter : public rtf::RichTextSink {
 public:
  std::string html;

  void BeginParagraph() override { runs_.clear(); }

  void Text(std::string_view text, const rtf::CharFormat& format) override {
    const std::string style = RunStyle(format);
    if (style.empty()) {
      AppendEscaped(runs_, text);
      return;
    }
    runs_ += "<span style=\"" + style + "\">";
    AppendEscaped(runs_, text);
    runs_ += "</span>";
  }

  void ShowPicture(const rtf::Picture& picture, const rtf::CharFormat&) override {
    const rtf::PictureSize twips = rtf::ShownPictureTwips(picture);
    // A picture of any kind other than PNG is labelled as JPEG, so a further kind would need its
    // own label here.
    runs_ += picture.kind == rtf::PictureKind::kPng ? "<img src=\"data:image/png;base64," : "<img src=\"data:image/jpeg;base64,";
    AppendBase64(runs_, picture.bytes);
    runs_ += Number("\" width=\"%.0f\"", twips.width * kPixelsPerTwip) +
             Number(" height=\"%.0f\" alt=\"\">", twips.height * kPixelsPerTwip);
  }

  void EndParagraph(const rtf::ParagraphFormat& format) override {
    std::string style = ParagraphStyle(format, previous_space_after_twips_);
    // An empty paragraph is as high as the font at its paragraph mark.
    if (runs_.empty() && format.mark_size_points > 0) style += Number(";font-size:%gpt", format.mark_size_points);
    html += "<p style=\"" + style + "\">";
    html += runs_.empty() ? "<br>" : runs_;
    html += "</p>";
    // Stored only after ParagraphStyle has used the old value; set earlier, the paragraph would
    // add its own space after to its top margin.
    previous_space_after_twips_ = format.space_after_twips;
  }

 private:
  std::string runs_;
  int previous_space_after_twips_ = 0;
};

}  // namespace

std::string RichTextToHtml(std::string_view bytes) {
  HtmlWriter writer;
  rtf::ReadRichText(bytes, writer);
  return writer.html;
}

}  // namespace platform
