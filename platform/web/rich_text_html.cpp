#include "platform/web/rich_text_html.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "platform/rtf/rich_text.h"

namespace platform {

namespace {

// Twips to CSS pixels at 96 per inch, as the desktop editor lays them out.
std::string Pixels(int twips) {
  char text[32];
  std::snprintf(text, sizeof text, "%gpx", twips * 96.0 / 1440.0);
  return text;
}

bool ContainsWord(std::string_view name, std::string_view word) {
  return std::search(name.begin(), name.end(), word.begin(), word.end(),
                     [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; }) != name.end();
}

// The generic family a browser falls back to when it lacks the named font: text files name
// fonts of the writer's system, most of them sans serif ("MS Sans Serif", "Arial").
const char* GenericFamily(std::string_view name) {
  if (ContainsWord(name, "courier") || ContainsWord(name, "mono") || ContainsWord(name, "fixedsys") ||
      ContainsWord(name, "consolas"))
    return "monospace";
  if (ContainsWord(name, "sans")) return "sans-serif";
  if (ContainsWord(name, "times") || ContainsWord(name, "roman") || ContainsWord(name, "serif") ||
      ContainsWord(name, "georgia") || ContainsWord(name, "garamond") || ContainsWord(name, "book"))
    return "serif";
  return "sans-serif";
}

void AppendEscaped(std::string& out, std::string_view text) {
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\t': out += "&emsp;"; break;
      default: out += c;
    }
  }
}

class HtmlWriter : public rtf::RichTextSink {
 public:
  std::string html;

  void BeginParagraph() override {
    runs_.clear();
  }
  void Text(std::string_view text, const rtf::CharFormat& format) override {
    std::string style;
    if (!format.font_family.empty()) {
      style += "font-family:'";
      for (char c : format.font_family)
        if (c != '\'' && c != '<' && c != '>' && c != '"' && c != '\\' && c != ';') style += c;
      style += "',";
      style += GenericFamily(format.font_family);
      style += ";";
    }
    if (format.size_points > 0) {
      char size[32];
      std::snprintf(size, sizeof size, "font-size:%gpt;", format.size_points);
      style += size;
    }
    if (format.bold) style += "font-weight:bold;";
    if (format.italic) style += "font-style:italic;";
    if (format.underline) style += "text-decoration:underline;";
    if (format.colour) {
      char colour[40];
      std::snprintf(colour, sizeof colour, "color:rgb(%d,%d,%d);", format.colour->red, format.colour->green,
                    format.colour->blue);
      style += colour;
    }
    if (style.empty()) {
      AppendEscaped(runs_, text);
      return;
    }
    runs_ += "<span style=\"" + style + "\">";
    AppendEscaped(runs_, text);
    runs_ += "</span>";
  }
  void EndParagraph(const rtf::ParagraphFormat& format) override {
    static constexpr const char* kAlign[] = {"left", "center", "right", "justify"};
    html += "<p style=\"text-align:";
    html += kAlign[static_cast<int>(format.alignment)];
    html += ";margin:0 " + Pixels(format.right_indent_twips) + " 0 " + Pixels(format.left_indent_twips) +
            ";text-indent:" + Pixels(format.first_line_indent_twips) + "\">";
    html += runs_.empty() ? "<br>" : runs_;
    html += "</p>";
  }

 private:
  std::string runs_;
};

}  // namespace

std::string RichTextToHtml(std::string_view bytes) {
  HtmlWriter writer;
  rtf::ReadRichText(bytes, writer);
  return writer.html;
}

}  // namespace platform
