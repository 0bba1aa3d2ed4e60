// The description box's HTML in the browser build, from the rich-text reader's output.

#include <gtest/gtest.h>

#include "platform/web/rich_text_html.h"

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include "tests/support/read_file.h"

namespace platform {
namespace {

// Compares the HTML that RichTextToHtml returns with expected markup. The first test matches whole
// results, while the later ones look for single style declarations, directly or through Css, so
// that they do not depend on the rest of the markup. The picture test builds a PNG in memory,
// passes it in as RTF hex digits and decodes the base64 in the result to compare the bytes.
TEST(RichTextToHtml, ParagraphsAndRunsKeepTheirFormats) {
  struct Case {
    const char* name;
    const char* bytes;
    const char* html;
  };
  // Margins are in the order top, right, bottom, left, and a pixel is 15 twips, so \li1440 gives
  // 96px on the left. Plain text names no font or size and gets no span, while RTF text without
  // \fs gets 12pt. An empty paragraph holds a <br>, since an empty <p> would have no height.
  const Case cases[] = {
      {"plain text, one paragraph a line, an empty one kept", "one\n\ntwo",
       "<p style=\"text-align:left;margin:0px 0px 0px 0px;text-indent:0px;white-space:pre-wrap;tab-size:48px\">one</p>"
       "<p style=\"text-align:left;margin:0px 0px 0px 0px;text-indent:0px;white-space:pre-wrap;tab-size:48px\"><br></p>"
       "<p style=\"text-align:left;margin:0px 0px 0px 0px;text-indent:0px;white-space:pre-wrap;tab-size:48px\">two</p>"},
      {"bold, centred, coloured and indented", "{\\rtf1{\\colortbl ;\\red128\\green0\\blue0;}\\qc\\li1440\\b Title\\par\\pard\\plain\\cf1 red\\par}",
       "<p style=\"text-align:center;margin:0px 0px 0px 96px;text-indent:0px;white-space:pre-wrap;tab-size:48px\"><span style=\"font-size:12pt;font-weight:bold;\">Title</span></p>"
       "<p style=\"text-align:left;margin:0px 0px 0px 0px;text-indent:0px;white-space:pre-wrap;tab-size:48px\"><span style=\"font-size:12pt;color:rgb(128,0,0);\">red</span></p>"},
      {"markup in the text is escaped", "a<b>&\"c\"",
       "<p style=\"text-align:left;margin:0px 0px 0px 0px;text-indent:0px;white-space:pre-wrap;tab-size:48px\">a&lt;b&gt;&amp;&quot;c&quot;</p>"},
      {"a font name cannot leave its attribute", "{\\rtf1{\\fonttbl{\\f0 Evil\" onload=\"x;}}\\f0 t}",
       "<p style=\"text-align:left;margin:0px 0px 0px 0px;text-indent:0px;white-space:pre-wrap;tab-size:48px\"><span style=\"font-family:'Evil onload=x',sans-serif;font-size:12pt;\">t</span></p>"},
      {"a named font without a kind keeps the kind its name suggests when the browser lacks it",
       "{\\rtf1{\\fonttbl{\\f0 MS Sans Serif;}{\\f1 Times New Roman;}{\\f2 Courier New;}}\\f0 a\\f1 b\\f2 c}",
       "<p style=\"text-align:left;margin:0px 0px 0px 0px;text-indent:0px;white-space:pre-wrap;tab-size:48px\"><span style=\"font-family:'MS Sans Serif',sans-serif;font-size:12pt;\">a</span>"
       "<span style=\"font-family:'Times New Roman',serif;font-size:12pt;\">b</span>"
       "<span style=\"font-family:'Courier New',monospace;font-size:12pt;\">c</span></p>"},
      {"the font table's kind wins over the name", "{\\rtf1{\\fonttbl{\\f0\\froman Helvetica Sans;}}\\f0 a}",
       "<p style=\"text-align:left;margin:0px 0px 0px 0px;text-indent:0px;white-space:pre-wrap;tab-size:48px\"><span style=\"font-family:'Helvetica Sans',serif;font-size:12pt;\">a</span></p>"},
  };
  for (const Case& c : cases) EXPECT_EQ(RichTextToHtml(c.bytes), c.html) << c.name;
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

using vivovoz::testing::ReadFile;

// The value of CSS property `name` in the `index`th style attribute of `html` holding it.
std::string Css(const std::string& html, const std::string& name, int index = 0) {
  size_t at = 0;
  for (int i = 0; i <= index; ++i) {
    // This matches the name anywhere, also as the tail of a longer one: "height" would be found
    // inside "line-height".
    at = html.find(name + ":", at);
    if (at == std::string::npos) return "";
    // Moving past the match lets the next pass find the following occurrence; index 1 therefore
    // takes two passes.
    at += name.size() + 1;
  }
  // The value ends at the semicolon or, for the last declaration, at the quote that closes the
  // attribute.
  return html.substr(at, html.find_first_of(";\"", at) - at);
}

std::string Base64Decoded(const std::string& text) {
  // A character's position in this string is its six-bit value.
  static const std::string kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  unsigned value = 0;
  int bits = 0;
  for (char c : text) {
    const size_t digit = kDigits.find(c);
    // The "=" padding is not a digit, so it ends the decoding.
    if (digit == std::string::npos) break;
    value = value << 6 | static_cast<unsigned>(digit);
    // Each digit adds six bits, and a byte is taken once eight are waiting. For "TQ==", T is 19
    // and Q is 16: value becomes 19 * 64 + 16 = 1232 with 12 bits, and 1232 >> 4 is 77, the letter
    // M. The four bits left over are dropped. Older bits remain in value, but the mask hides them.
    if ((bits += 6) >= 8) out += static_cast<char>((value >> (bits -= 8)) & 0xFF);
  }
  return out;
}

// Every shipped description has 6 points (8 pixels) after its body paragraph: the paragraph
// after it stands that far below (paragraph margins collapse in CSS, so the space before carries
// the space after the one above).
TEST(RichTextToHtml, ShippedDescriptionsShowTheirParagraphSpacing) {
  for (const char* name : {"Ball&Chain.rtf", "Shield.rtf", "Default.rtf"}) {
    const std::string html = RichTextToHtml(ReadFile(std::string(VIVOVOZ_DESCRIPTIONS) + "/" + name));
    // Only the top margin of the title is compared.
    EXPECT_EQ(Css(html, "margin", 0).substr(0, 4), "0px ") << name;  // title
    EXPECT_EQ(Css(html, "margin", 1), "0px 0px 8px 0px") << name;     // body, 8 pixels after it
    // The 8 pixels above and the 8 below the body collapse to one gap of 8, not 16.
    EXPECT_EQ(Css(html, "margin", 2), "8px 0px 8px 0px") << name;     // statistics, 8 pixels above
  }
}

TEST(RichTextToHtml, FontsRaisedTextStrikeAndLineSpacing) {
  const std::string html = RichTextToHtml(
      R"({\rtf1{\fonttbl{\f0\froman Times New Roman;}{\f1\fmodern Zzyzx;}}\f0 a{\f1 b}{\strike\ul c}{\super d}{\dn4 e}f\line g\par)"
      R"(\pard\sl-300 h\par\sl360\slmult1 i\par})");
  EXPECT_NE(html.find("font-family:'Times New Roman',serif;"), std::string::npos);
  EXPECT_NE(html.find("font-family:'Zzyzx',monospace;"), std::string::npos);
  // The letter at the end of the searched text ties the style to its own run.
  EXPECT_NE(html.find("text-decoration:underline line-through solid;\">c<"), std::string::npos);
  EXPECT_NE(html.find("font-size:8pt;vertical-align:super;\">d<"), std::string::npos);  // 2/3 of 12 points
  // \dn counts half-points, so \dn4 lowers the text by 2 points.
  EXPECT_NE(html.find("vertical-align:-2pt;\">e<"), std::string::npos);
  EXPECT_NE(html.find("f<br>g"), std::string::npos);
  // A negative \sl is an exact height: 300 / 15 = 20 pixels. The first paragraph sets no line
  // height, so index 0 is the "h" paragraph.
  EXPECT_EQ(Css(html, "line-height", 0), "20px");   // exactly 300 twips
  // 360 of 240 twips is a factor of 1.5, and 1.5 * 1.15 = 1.725, a single line counting as 1.15
  // times the font size.
  EXPECT_EQ(Css(html, "line-height", 1), "1.725");  // one and a half times a single line
}

TEST(RichTextToHtml, PicturesInlineAtTheirShownSize) {
  // A PNG of 20 x 10 pixels (chunks whole; its pixels are not looked at) shown at 600 x 300 twips.
  const auto be32 = [](uint32_t v) {
    // PNG stores its numbers with the highest byte first; each cast keeps the low eight bits of
    // the shifted value.
    return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
  };
  // A chunk is its data length, a four-letter type, the data and four checksum bytes. "CRC!" only
  // fills the checksum's place, so the picture is expected to pass without that being verified.
  const auto chunk = [&](const std::string& type, const std::string& data) { return be32(static_cast<uint32_t>(data.size())) + type + data + "CRC!"; };
  // The lengths are passed because the header's last bytes include zeros, which would cut a plain
  // literal short.
  const std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", be32(20) + be32(10) + std::string("\x08\x02\0\0\0", 5)) +
                          chunk("IDAT", std::string(40, 'z')) + chunk("IEND", "");
  std::string hex;
  // The high half of each byte comes first, as RTF's hex data expects.
  for (unsigned char c : png) hex += "0123456789abcdef"[c >> 4], hex += "0123456789abcdef"[c & 15];
  const std::string html = RichTextToHtml("{\\rtf1 A{\\pict\\pngblip\\picwgoal600\\pichgoal300 " + hex + "}B}");
  // The picture closes the span of "A", and "B" opens a new one after it.
  const std::string prefix = "A</span><img src=\"data:image/png;base64,";
  const size_t at = html.find(prefix);
  // The offset is used below, so a missing picture has to stop the test here.
  ASSERT_NE(at, std::string::npos) << html;
  const size_t data = at + prefix.size();
  EXPECT_EQ(Base64Decoded(html.substr(data, html.find('"', data) - data)), png);
  // The goal size sets the shown size: 600 / 15 = 40 and 300 / 15 = 20 pixels, twice the picture's
  // own 20 x 10.
  EXPECT_NE(html.find("\" width=\"40\" height=\"20\" alt=\"\"><span style=\"font-size:12pt;\">B"), std::string::npos);

  std::string huge = png;
  // Width and height start at byte 16, after the 8-byte signature and the header chunk's 4-byte
  // length and 4-byte type.
  huge.replace(16, 8, be32(100000) + be32(100000));
  std::string huge_hex;
  for (unsigned char c : huge) huge_hex += "0123456789abcdef"[c >> 4], huge_hex += "0123456789abcdef"[c & 15];
  // A picture that declares 100000 x 100000 pixels is left out entirely, with no img element in
  // its place.
  EXPECT_EQ(RichTextToHtml("{\\rtf1 A{\\pict\\pngblip " + huge_hex + "}B}").find("<img"), std::string::npos);
}

}  // namespace
}  // namespace platform
